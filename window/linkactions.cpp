/*
 * Provides the window's two link actions and the page address they rely on, kept in QSettings.
 * CopyLink builds a link from the session's current situation, puts it on the clipboard and shows
 * it with a QR code. OpenLink asks for a link, decodes it and hands the situation to the callback
 * given at construction. Every dialog is bracketed by BeginDialog and EndDialog on the frame
 * cycle, and the window is reactivated only once InDialog reports none open. Failures to build or
 * decode a link arrive as TSetupFileError and are shown as warnings.
 */
#include "linkactions.h"

#include "actions.h"

#include "framecycle.h"
#include "linkfile.h"
#include "qrcodeimage.h"
#include "setupfile.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace {

// In the settings that PrepareApplication names.
const QString PageAddressKey = QStringLiteral("page_url");

} // namespace

// Empty when never set, since a missing key yields an invalid value whose string is empty.
QString PageAddress() { return QSettings().value(PageAddressKey).toString(); }

void SetPageAddress(const QString& address) { QSettings().setValue(PageAddressKey, address); }

TLinkActions::TLinkActions(QWidget* window, model::TSession& session, TFrameCycle& cycle,
                           std::function<void(const model::TSituation&)> open)
    : QObject(window), window_(window), session_(session), cycle_(cycle), opened_(std::move(open))
{
    copy_ = NewAction(model::TActionId::CopyLink, window_);
    connect(copy_, &QAction::triggered, this, &TLinkActions::CopyLink);
    open_ = NewAction(model::TActionId::OpenLink, window_);
    connect(open_, &QAction::triggered, this, &TLinkActions::OpenLink);
}

void TLinkActions::Say(const QString& text, bool warning)
{
    // The InDialog check keeps the window from taking activation while another dialog is still
    // open.
    cycle_.BeginDialog();
    if (warning) QMessageBox::warning(window_, window_->windowTitle(), text);
    else QMessageBox::information(window_, window_->windowTitle(), text);
    cycle_.EndDialog();
    if (!cycle_.InDialog()) window_->activateWindow();
}

void TLinkActions::CopyLink()
{
    const QString page = PageAddress();
    // Without an address no link can be made; the warning tells how to set one.
    if (page.isEmpty())
        return Say(tr("Für einen Link braucht das Programm die Adresse der Webseite, die das Modell zeigt. Sie wird "
                      "einmal beim Start angegeben und gemerkt, zum Beispiel:\n"
                      "flaechennutzung --page-url https://schule.example/flaechennutzung/index.html"),
                   true);
    QString link;
    try {
        // A situation that cannot become a link is reported, and the clipboard stays as it was.
        link = SituationLink(session_.Situation(), page);
    } catch (const TSetupFileError& error) {
        return Say(QString::fromUtf8(error.what()), true);
    }
    QGuiApplication::clipboard()->setText(link);
    ShowLink(link);
}

// What was copied, with the link as a QR code large enough for a phone at the
// back of a room to read it from a projector.
void TLinkActions::ShowLink(const QString& link)
{
    QMessageBox box(QMessageBox::NoIcon, window_->windowTitle(),
                    tr("Der Link zu dieser Situation (%1 Zeichen) ist in der Zwischenablage.").arg(link.size()),
                    QMessageBox::Ok, window_);
    box.setObjectName(QStringLiteral("LinkDialog"));
    const QRect screen = window_->screen()->availableGeometry();
    // The QR side is the screen's shorter side less 240, clamped to 240..720. At 1080 pixels high:
    // 840, clamped to 720; at 768: 528.
    const QImage code = QrCodeImage(link, std::clamp(std::min(screen.width(), screen.height()) - 240, 240, 720));
    // A null image means the link is too long for a QR code, so the box states its length instead.
    if (code.isNull()) box.setInformativeText(tr("Der Link ist mit %1 Zeichen zu lang für einen QR-Code.").arg(link.size()));
    else box.setIconPixmap(QPixmap::fromImage(code));
    cycle_.BeginDialog();
    box.exec();
    cycle_.EndDialog();
    if (!cycle_.InDialog()) window_->activateWindow();
}

// All or nothing: a link that cannot be opened leaves the session as it is.
void TLinkActions::OpenLink()
{
    cycle_.BeginDialog();
    bool ok = false;
    const QString link = QInputDialog::getText(window_, tr("Link öffnen"), tr("Link zu einer Situation:"),
                                               QLineEdit::Normal, QString(), &ok);
    cycle_.EndDialog();
    if (!cycle_.InDialog()) window_->activateWindow();
    // Cancel or blank input changes nothing.
    if (!ok || link.trimmed().isEmpty()) return;
    model::TSituation situation;
    try {
        situation = OpenSituationLink(link);
    } catch (const TSetupFileError& error) {
        return Say(QString::fromUtf8(error.what()), true);
    }
    // Only a fully decoded situation reaches the callback.
    opened_(situation);
}
