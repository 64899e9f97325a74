/*
 * Keeps the readout label in step with the drawing area. The constructor connects the area's
 * pointer, leave and focus signals; each one picks a source (pointer, cross-hair or none) and
 * calls Show. Show looks up that cell, then sets the label's accessible name and its elided text.
 * Focus wins over the pointer: leaving the area falls back to the cross-hair while the area is
 * focused, and losing focus falls back to the pointer while it is still inside.
 */
#include "readoutline.h"

#include "controlwidgets.h"
#include "imagecontrol.h"
#include "readout.h"
#include "translation.h"

#include <QLabel>

TReadoutLine::TReadoutLine(TImageControl* area, QLabel* label, const model::TSession& session, QObject* parent)
    : QObject(parent), area_(area), label_(label),
      name_(TControlWidgets::AccessibleName(model::TControlId::Label_Readout)), session_(session)
{
    connect(area, &TImageControl::MouseMoved, this, [this](int x, int y) {
        pointer_ = {x, y};
        pointerInside_ = true;
        Show(TSource::Pointer);
    });
    connect(area, &TImageControl::PointerLeft, this, [this] {
        pointerInside_ = false;
        Show(area_->hasFocus() ? TSource::CrossHair : TSource::None);
    });
    connect(area, &TImageControl::FocusChanged, this, [this](bool focused) {
        if (focused) Show(TSource::CrossHair);
        else Show(pointerInside_ ? TSource::Pointer : TSource::None);
    });
    Show(TSource::None);
}

void TReadoutLine::CrossHairMoved()
{
    if (area_->hasFocus()) Show(TSource::CrossHair);
}

void TReadoutLine::Refresh()
{
    // Without a cell the line is empty and only named; while it still is, a
    // frame has nothing to change.
    if (source_ == TSource::None && label_->text().isEmpty() && label_->accessibleName() == name_) return;
    Show(source_);
}

void TReadoutLine::Show(TSource source)
{
    source_ = source;
    std::optional<model::TCellReadout> cell;
    // With TSource::None the cell stays empty, so the label shows no text and speaks only its
    // name.
    if (source == TSource::Pointer) cell = model::CellAt(session_.Simulation(), pointer_.x(), pointer_.y());
    if (source == TSource::CrossHair)
        cell = model::CellAt(session_.Simulation(), session_.CrossHair().X, session_.CrossHair().Y);
    const QString text = QString::fromStdString(model::ReadoutText(cell, QtTranslate));
    const QString spoken = text.isEmpty() ? name_ : name_ + QStringLiteral(": ") + text;
    // The name and the text are set only when they change, since Refresh calls this after every
    // frame.
    if (label_->accessibleName() != spoken) label_->setAccessibleName(spoken);
    // Never wider than designed: the line covers nothing beside it.
    const int width = model::Control(model::TControlId::Label_Readout).Rect.Width;
    const QString shown = label_->fontMetrics().elidedText(text, Qt::ElideRight, width);
    if (label_->text() != shown) label_->setText(shown);
}
