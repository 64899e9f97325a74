/*
 * Converts between situations and link text for the window, turning each model link problem into a
 * TSetupFileError with a translated message.
 */
#include "linkfile.h"

#include "application.h"
#include "deflate.h"
#include "setupfileerror.h"
#include "situationlink.h"

#include <QCoreApplication>

QString SituationLink(const model::TSituation& situation, const QString& pageAddress)
{
    // MakeLink yields either the link text or a problem, compressing with model::Deflate.
    const auto made = model::MakeLink(situation, pageAddress.toStdString(), model::Deflate);
    if (const auto* problem = std::get_if<model::TLinkProblem>(&made))
        throw TSetupFileError(model::LinkMessage(*problem, QtTranslate));
    return QString::fromStdString(std::get<std::string>(made));
}

model::TSituation OpenSituationLink(const QString& link, const QString& heldBy)
{
    auto opened = model::OpenLink(link.toStdString(), model::Inflate);
    const auto* problem = std::get_if<model::TLinkProblem>(&opened);
    if (!problem) return std::move(std::get<model::TSituation>(opened));
    // With no holder name the message stands alone. Otherwise a setup problem gets the setup-file
    // message for that name, and any other problem is prefixed as „name“: message.
    if (heldBy.isEmpty()) throw TSetupFileError(model::LinkMessage(*problem, QtTranslate));
    if (problem->Kind == model::TLinkProblemKind::Setup)
        throw TSetupFileError(model::SetupFileMessage(heldBy.toStdString(), problem->Setup, QtTranslate));
    throw TSetupFileError(QCoreApplication::translate("TSetupFile", "„%1“: %2")
                              .arg(heldBy, QString::fromStdString(model::LinkMessage(*problem, QtTranslate)))
                              .toStdString());
}

bool IsSituationLink(const QString& text) { return model::LooksLikeLink(text.toStdString()); }
