/*
 * Lets the user type a scroll bar's value. An event filter on every value label and bar opens a
 * TValueEdit over the label. Apply has the model check the text and then either moves the bar or
 * shows a red message label, and Close removes both. Only one edit exists at a time, held in
 * edit_, with bar_ naming its bar. The edit asks for Close through a queued call, so Close runs
 * only after the edit's own key or focus handler has returned.
 */
#include "valueeditor.h"

#include "controlwidgets.h"
#include "translation.h"
#include "valueentry.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>

using model::TScrollBarId;

namespace {

// The label is found through the control-table entry of the bar's control; the dereference needs
// every bar's control to have a value label.
QLabel* ValueLabel(const TControlWidgets& controls, TScrollBarId bar)
{
    return controls.Label(*model::Control(model::ControlOf(bar)).ValueLabel);
}

// Escape cancels; leaving the edit too, but not for its own message.
class TValueEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Set by TValueEditors::Open before the edit gets any key or focus event; both handlers below
    // call it without a check.
    std::function<void()> Cancel;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Escape is not passed on, so the line edit itself never handles it.
        if (event->key() == Qt::Key_Escape) return Cancel();
        QLineEdit::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        // Focus lost to a popup leaves the edit open; any other loss of focus cancels.
        if (event->reason() != Qt::PopupFocusReason) Cancel();
    }
};

} // namespace

TValueEditors::TValueEditors(const TControlWidgets& controls, QWidget* client)
    : QObject(client), controls_(controls), client_(client)
{
    // Each bar and its value label are watched, so the filter sees double clicks on labels and key
    // presses on bars before those widgets do.
    for (size_t i = 0; i < model::ScrollBarCount; ++i) {
        const auto bar = static_cast<TScrollBarId>(i);
        ValueLabel(controls_, bar)->installEventFilter(this);
        controls_.Bar(bar)->installEventFilter(this);
    }
}

bool TValueEditors::eventFilter(QObject* watched, QEvent* event)
{
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    const bool enter = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if (!doubleClick && !enter) return false;
    for (size_t i = 0; i < model::ScrollBarCount; ++i) {
        const auto bar = static_cast<TScrollBarId>(i);
        // A double click counts only on a label and Enter only on a bar; returning true swallows
        // the event, so the bar does not also handle that Enter.
        if ((doubleClick && watched == ValueLabel(controls_, bar)) || (enter && watched == controls_.Bar(bar))) {
            Open(bar);
            return true;
        }
    }
    return false;
}

void TValueEditors::Open(TScrollBarId bar)
{
    // Any open edit is closed first, which keeps at most one edit and one message.
    Close();
    bar_ = bar;
    QLabel* label = ValueLabel(controls_, bar);
    // Made a child of the label's parent so it can be placed with the label's own coordinates.
    auto* edit = new TValueEdit(label->text(), label->parentWidget());
    edit->setObjectName(QStringLiteral("ValueEntry"));
    edit->setAccessibleName(TControlWidgets::AccessibleName(model::ControlOf(bar)));
    edit->setAccessibleDescription(tr("Wert eingeben, Eingabetaste übernimmt, Escape bricht ab."));
    // Queued, because Close deletes the edit and the request comes from inside the edit's own
    // event handlers.
    edit->Cancel = [this] { QMetaObject::invokeMethod(this, &TValueEditors::Close, Qt::QueuedConnection); };
    edit->setFont(label->font());
    // Two pixels beyond the label on each side, and 24 pixels wider than the label, or than 24 for
    // a narrower one: a 30-pixel label gives a 54-pixel edit at x minus 2.
    edit->setGeometry(label->x() - 2, label->y() - 2, std::max(label->width(), 24) + 24, label->height() + 4);
    connect(edit, &QLineEdit::returnPressed, this, &TValueEditors::Apply);
    edit->show();
    edit->raise();
    edit->selectAll();
    edit->setFocus(Qt::OtherFocusReason);
    edit_ = edit;
}

void TValueEditors::Apply()
{
    if (!edit_) return;
    // The model reads the text with the locale's decimal point and gives either a bar position or
    // a problem.
    const auto entered = model::EnteredPosition(bar_, edit_->text().toStdString(), QLocale().decimalPoint().toStdString());
    if (entered) {
        QScrollBar* bar = controls_.Bar(bar_);
        // The bar is fetched before Close clears edit_; closing first means the edit and its
        // message are gone when the bar's handler runs.
        Close();
        bar->setValue(*entered); // the bar's handler runs as for a move by hand
        bar->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString text = QString::fromStdString(model::ProblemText(entered.Problem(), QtTranslate));
    // Made once per open edit and reused for later refusals; Close deletes it.
    if (!message_) {
        auto* message = new QLabel(client_);
        message->setObjectName(QStringLiteral("ValueEntryMessage"));
        message->setWordWrap(true);
        message->setMargin(3);
        message->setAutoFillBackground(true);
        QPalette p = message->palette();
        p.setColor(QPalette::Window, QColor(0x80, 0, 0));
        p.setColor(QPalette::WindowText, Qt::white);
        message->setPalette(p);
        message->setFont(edit_->font());
        message->setFixedWidth(220);
        message_ = message;
    }
    message_->setText(text);
    message_->adjustSize();
    // Screen readers then hear why the value was refused.
    edit_->setAccessibleDescription(text);
    // Under the edit, or over it where the window ends below.
    const QPoint at = edit_->mapTo(client_, QPoint(0, 0));
    int y = at.y() + edit_->height();
    // Example: an edit at y 700, 20 high, with a 40-high message in a 740-high client gives 720 +
    // 40 > 740, so the message moves up to y 660.
    if (y + message_->height() > client_->height()) y = at.y() - message_->height();
    // Shifted left where needed so its right edge stays inside the client.
    message_->move(std::min(at.x(), client_->width() - message_->width()), y);
    message_->show();
    message_->raise();
    edit_->selectAll();
}

void TValueEditors::Close()
{
    // deleteLater, because Close runs from Apply, which the edit's returnPressed signal calls.
    if (message_) message_->deleteLater();
    message_ = nullptr;
    if (edit_) {
        edit_->hide();
        edit_->deleteLater();
    }
    edit_ = nullptr;
}
