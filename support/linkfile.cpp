#include "linkfile.h"

#include "deflate.h"
#include "setupfileerror.h"
#include "situationlink.h"
#include "translation.h"

QString SituationLink(const model::TSituation& situation, const QString& pageAddress)
{
    const auto made = model::MakeLink(situation, pageAddress.toStdString(), model::Deflate);
    if (const auto* problem = std::get_if<model::TLinkProblem>(&made))
        throw TSetupFileError(model::LinkMessage(*problem, QtTranslate));
    return QString::fromStdString(std::get<std::string>(made));
}

model::TSituation OpenSituationLink(const QString& link)
{
    auto opened = model::OpenLink(link.toStdString(), model::Inflate);
    if (const auto* problem = std::get_if<model::TLinkProblem>(&opened))
        throw TSetupFileError(model::LinkMessage(*problem, QtTranslate));
    return std::move(std::get<model::TSituation>(opened));
}

bool IsSituationLink(const QString& text) { return model::LooksLikeLink(text.toStdString()); }
