#include "readoutline.h"

#include "controlwidgets.h"
#include "imagecontrol.h"
#include "readout.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

std::string Translate(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

} // namespace

TReadoutLine::TReadoutLine(TImageControl* area, QLabel* label, const model::TSession& session, QObject* parent)
    : QObject(parent), area_(area), label_(label), session_(session)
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

void TReadoutLine::Refresh() { Show(source_); }

void TReadoutLine::Show(TSource source)
{
    source_ = source;
    std::optional<model::TCellReadout> cell;
    if (source == TSource::Pointer) cell = model::CellAt(session_.Simulation(), pointer_.x(), pointer_.y());
    if (source == TSource::CrossHair)
        cell = model::CellAt(session_.Simulation(), session_.CrossHair().X, session_.CrossHair().Y);
    const QString text = QString::fromStdString(model::ReadoutText(cell, Translate));
    const QString name = TControlWidgets::AccessibleName(model::TControlId::Label_Readout);
    const QString spoken = text.isEmpty() ? name : name + QStringLiteral(": ") + text;
    if (label_->accessibleName() != spoken) label_->setAccessibleName(spoken);
    // Never wider than designed: the line covers nothing beside it.
    const int width = model::Control(model::TControlId::Label_Readout).Rect.Width;
    const QString shown = label_->fontMetrics().elidedText(text, Qt::ElideRight, width);
    if (label_->text() != shown) label_->setText(shown);
}
