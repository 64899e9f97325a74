#include "linkfile.h"

#include "deflate.h"
#include "setupfileerror.h"
#include "situationlink.h"
#include "translation.h"

QString SituationLink(const model::TSituation& situation, const QString& pageAddress)
{
    const auto made = model::MakeLink(situation, pageAddress.toStdString(), model::Deflate);
    if (!made) throw TSetupFileError(model::ProblemText(made.Problem(), QtTranslate));
    return QString::fromStdString(*made);
}

model::TSituation OpenSituationLink(const QString& link)
{
    auto opened = model::OpenLink(link.toStdString(), model::Inflate);
    if (!opened) throw TSetupFileError(model::ProblemText(opened.Problem(), QtTranslate));
    return std::move(*opened);
}

bool IsSituationLink(const QString& text) { return model::LooksLikeLink(text.toStdString()); }
