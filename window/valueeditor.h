// A value typed for a scroll bar: a double click on its value label, or Enter
// on the bar, opens a small line edit in the label's place with the value as
// shown. Enter takes a value within the range the label shows, rounded to the
// bar's step (model/lesson/valueentry.h), and moves the bar, whose handler then runs;
// anything else is refused with a message under the edit, which stays open.
// Escape, or leaving it, cancels.
#pragma once

#include "controltable.h"

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>

class TControlWidgets;

class TValueEditors : public QObject {
    Q_OBJECT
public:
    // `client`: the area the message may take room in.
    TValueEditors(const TControlWidgets& controls, QWidget* client);

    // Opens the edit for a bar (one at a time).
    void Open(model::TScrollBarId bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();
    void Close();

    const TControlWidgets& controls_;
    QWidget* client_;
    model::TScrollBarId bar_{};
    QPointer<QLineEdit> edit_;
    QPointer<QLabel> message_;
};
