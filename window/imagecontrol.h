// An image control: shows its picture 1:1 at its top-left corner, the parent's
// background elsewhere, and reports clicks and pointer moves.
#pragma once

#include "canvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

class TImageControl : public QWidget {
    Q_OBJECT
public:
    explicit TImageControl(QWidget* parent);

    // The picture, created white at the control's size the first time it is used.
    model::TBitmap& Picture();
    bool HasPicture() const { return shown() != nullptr; }
    // Replaces the picture (a freshly loaded bitmap with its own canvas).
    void SetPicture(std::unique_ptr<model::TBitmap> picture);
    // Shows a picture that others own and paint on (null: none).
    void ShowPicture(model::TBitmap* picture);
    // Asks for a repaint at the next opportunity; the picture is shown as it is then.
    void RequestRepaint();
    // Time spent turning the picture into the screen's format, in seconds.
    double PaintSeconds() const { return paintSeconds_; }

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
    model::TBitmap* shown() const { return external_ ? external_ : picture_.get(); }

    std::unique_ptr<model::TBitmap> picture_;
    model::TBitmap* external_ = nullptr;
    QImage shown_; // the picture in the screen's pixel format
    bool leftPressed_ = false;
    double paintSeconds_ = 0;
};
