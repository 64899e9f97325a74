// The main window's controls, built from the engine's control table: every
// widget at its designed place, with its caption, font, colours, range, keyboard
// order and what a screen reader says of it. Knows nothing of what the controls
// do; the main window wires them to the session's commands.
#pragma once

#include "controltable.h"

#include <QString>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;
class TImageControl;
class TMouseUpButton;

class TControlWidgets {
public:
    // Creates every control as a child of the client area, in the order of creation.
    explicit TControlWidgets(QWidget* client);

    QWidget* Widget(model::TControlId id) const { return widgets_[static_cast<size_t>(id)]; }
    QLabel* Label(model::TControlId id) const;
    QScrollBar* Bar(model::TControlId id) const;
    QCheckBox* Box(model::TControlId id) const;
    QPushButton* Button(model::TControlId id) const;
    TImageControl* Image(model::TControlId id) const;
    QGroupBox* Group(model::TControlId id) const;
    TMouseUpButton* MouseUpButton(model::TControlId id) const;

    QScrollBar* Bar(model::TScrollBarId bar) const { return Bar(model::ControlOf(bar)); }
    QCheckBox* Box(model::TCheckBoxId box) const { return Box(model::ControlOf(box)); }

    // The three graphs, in their order, and the message each shows over itself
    // while its picture file keeps failing.
    TImageControl* Graph(size_t graph) const;
    QLabel* GraphProblem(size_t graph) const { return graphProblems_[graph]; }

    // A scroll bar's value label shows the text, and a screen reader reads
    // the bar's value as the label shows it.
    void ShowValue(model::TControlId bar, const QString& text) const;

    // The control's caption, and what a screen reader calls it, in the user's language.
    static QString Caption(model::TControlId id);
    static QString AccessibleName(model::TControlId id);

private:
    std::array<QWidget*, model::ControlCount> widgets_{};
    std::array<QLabel*, 3> graphProblems_{};
};
