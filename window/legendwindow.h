// The legend as a small window of its own beside the main window: what the
// colours of the field mean now, with their numbers. It covers nothing of the
// designed window, and follows the display and the parameters.
#pragma once

#include "legend.h"

#include <QWidget>

namespace model {
class TSimulation;
}

class TLegendWindow : public QWidget {
    Q_OBJECT
public:
    explicit TLegendWindow(QWidget* owner);

    // The legend of the session as it is now, and a line on calm motion at
    // this many frames per second (0: as fast as the machine allows).
    void Show(const model::TSimulation& simulation, int frameRate);
    const model::TLegend& Legend() const { return legend_; }
    QString MotionLine() const { return motion_; }
    // At the main window's zoom: its text and width that much larger.
    void SetZoom(double factor);

signals:
    // Closed by the user, or with Escape.
    void Closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FitHeight();

    model::TLegend legend_;
    QString motion_;
    double zoom_ = 1;
};
