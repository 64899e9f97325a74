/*
 * Wraps the engine's link functions for the desktop, handing them zlib compression and turning
 * every engine problem into a TSetupFileError with translated text.
 */
#include "linkfile.h"

#include "deflate.h"
#include "setupfileerror.h"
#include "situationlink.h"
#include "translation.h"

#include <QCoreApplication>

QString SituationLink(const model::TSituation& situation, const QString& pageAddress)
{
    const auto made = model::MakeLink(situation, pageAddress.toStdString(), model::Deflate);
    if (!made) throw TSetupFileError(model::ProblemText(made.Problem(), QtTranslate));
    return QString::fromStdString(*made);
}

model::TSituation OpenSituationLink(const QString& link, const QString& heldBy)
{
    auto opened = model::OpenLink(link.toStdString(), model::Inflate);
    if (opened) return std::move(*opened);
    model::TProblem problem = opened.Problem();
    if (heldBy.isEmpty()) throw TSetupFileError(model::ProblemText(problem, QtTranslate));
    // A fault in the link's setup is reworded to name the holding file in the link's place; any
    // other problem keeps its own text after the file's name.
    if (problem.InLink) { // the setup in the link is at fault: name the file that holds it
        problem.InLink = false;
        throw TSetupFileError(model::ProblemText(problem, QtTranslate, heldBy.toStdString()));
    }
    throw TSetupFileError(QCoreApplication::translate("TSetupFile", "„%1“: %2")
                              .arg(heldBy, QString::fromStdString(model::ProblemText(problem, QtTranslate)))
                              .toStdString());
}

bool IsSituationLink(const QString& text) { return model::LooksLikeLink(text.toStdString()); }
