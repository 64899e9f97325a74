// A short help in the program's language, in a window of its own that leaves
// the main window usable: the controls (from the control table), the colours
// (from the legend), the keys, and the formulas the model computes set
// against those written in the graph pictures. Escape closes it.
#pragma once

#include <QDialog>

class QTextBrowser;

class THelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* owner);

    // Shows it (built anew, in the language of now) and brings it to the front.
    void ShowHelp();

protected:
    // The keys go back to the main window, also where no window manager hands them over.
    void hideEvent(QHideEvent* event) override;

private:
    QTextBrowser* text_ = nullptr;
};
