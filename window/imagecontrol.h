// An image control: shows its picture 1:1 at its top-left corner, the parent's
// background elsewhere, and reports clicks and pointer moves. With the keyboard
// pointer on, it also takes the focus by Tab and shows a cross-hair that the
// arrow keys move and Enter or Space clicks, as the mouse would.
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
    // Shows a picture that others own and paint on (null: none).
    void ShowPicture(const model::TBitmap* picture);
    // The rows painted on the picture since the last call are repainted at the
    // next opportunity, as the picture is then.
    void RequestRepaint();
    // Time spent painting the picture in the screen's format, in seconds.
    double ConvertSeconds() const { return convertSeconds_; }

    void EnableKeyboardPointer();
    QPoint KeyboardPointer() const { return keyboardPointer_; }
    void SetKeyboardPointer(QPoint p);

signals:
    void Clicked();
    void MouseMoved(int x, int y);
    // A right click or the menu key: the place for a context menu, on the screen.
    void ContextMenuAsked(QPoint global);
    // The keys of the cross-hair: a move by (dx, dy), and a click there.
    void KeyboardMove(int dx, int dy);
    void KeyboardClick();
    // The pointer has left the control; the control has taken or lost the keyboard focus.
    void PointerLeft();
    void FocusChanged(bool focused);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const model::TBitmap* shown() const { return external_ ? external_ : picture_.get(); }
    bool HasVisibleChild() const;
    QRect CrossHairRect() const;
    void PaintCrossHair(QPainter& painter) const;

    std::unique_ptr<model::TBitmap> picture_;
    const model::TBitmap* external_ = nullptr;
    const model::TBitmap* converted_ = nullptr; // the picture whose rows were last seen
    std::vector<uint32_t> versions_;            // of its rows then
    bool leftPressed_ = false;
    double convertSeconds_ = 0;
    bool keyboard_ = false;
    QPoint keyboardPointer_;
};
