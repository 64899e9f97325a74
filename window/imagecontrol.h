// An image control: shows its picture 1:1 at its top-left corner, the parent's
// background elsewhere, and reports clicks and pointer moves.
#pragma once

#include "canvas.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

class TImageControl : public QWidget {
    Q_OBJECT
public:
    explicit TImageControl(QWidget* parent);

    // The picture shown; a white one at the control's size when there is none.
    const model::TBitmap& Picture();
    bool HasPicture() const { return shown() != nullptr; }
    // Replaces the picture (a freshly loaded bitmap with its own canvas).
    void SetPicture(std::unique_ptr<model::TBitmap> picture);
    // Shows a picture that others own and paint on (null: none).
    void ShowPicture(const model::TBitmap* picture);
    // The rows painted on the picture since the last call are repainted at the
    // next opportunity, as the picture is then.
    void RequestRepaint();
    // Time spent painting the picture in the screen's format, in seconds.
    double ConvertSeconds() const { return convertSeconds_; }

signals:
    void Clicked();
    void MouseMoved(int x, int y);
    // A right click or the menu key: the place for a context menu, on the screen.
    void ContextMenuAsked(QPoint global);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const model::TBitmap* shown() const { return external_ ? external_ : picture_.get(); }

    std::unique_ptr<model::TBitmap> picture_;
    const model::TBitmap* external_ = nullptr;
    const model::TBitmap* converted_ = nullptr; // the picture whose rows were last seen
    std::vector<uint32_t> versions_;            // of its rows then
    bool leftPressed_ = false;
    double convertSeconds_ = 0;
};
