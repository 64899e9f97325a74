/*
 * A help dialog that is not modal. Its HTML is built anew at each ShowHelp, so a change of
 * language shows the next time it opens. Hiding it hands activation back to the owner.
 */
#include "helpwindow.h"

#include "help.h"
#include "translation.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The help's text as HTML.
QString HelpHtml()
{
    // Keys as Qt writes them on this system ("Strg+R" in German).
    const auto keyName = [](std::string_view key) {
        // A key name such as "Ctrl+R" is parsed and written in the platform's native form; the
        // view is passed with its size because it need not end in a null.
        return QKeySequence(QString::fromLatin1(key.data(), qsizetype(key.size()))).toString(QKeySequence::NativeText).toStdString();
    };
    return QStringLiteral("<html><body>") + QString::fromStdString(model::HelpHtml(QtTranslate, keyName)) +
           QStringLiteral("</body></html>");
}

} // namespace

THelpWindow::THelpWindow(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Hilfe"));
    setModal(false);
    resize(640, 560);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HilfeText"));
    text_->setAccessibleName(tr("Hilfe"));
    text_->setAccessibleDescription(tr("Die Bedienelemente, die Farben, die Tasten und die Formeln des Modells; Escape schließt die Hilfe."));
    // A clicked link is not followed inside the browser, so the help text stays shown.
    text_->setOpenLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
}

void THelpWindow::ShowHelp()
{
    setWindowTitle(tr("Hilfe"));
    text_->setHtml(HelpHtml());
    show();
    raise();
    activateWindow();
}

void THelpWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (parentWidget()) parentWidget()->activateWindow();
}
