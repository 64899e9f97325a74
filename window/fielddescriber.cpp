/*
 * Keeps the drawing area's accessible description current: Describe writes it, MarketsChanged
 * marks it stale, and FrameRun rewrites it only when stale, so most frames build no text.
 */
#include "fielddescriber.h"

#include "actions.h"
#include "fielddescription.h"
#include "imagecontrol.h"
#include "translation.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>

TFieldDescriber::TFieldDescriber(QWidget* window, TImageControl* area, const model::TSession& session)
    : QObject(window), area_(area), session_(session)
{
    connect(NewAction(model::TActionId::Describe, window), &QAction::triggered, this, &TFieldDescriber::Describe);
    // Written once at the start, so the area has a description before the first frame.
    Describe();
}

// The cell of the cross-hair while the drawing area has the keyboard, else the
// mouse pointer's.
void TFieldDescriber::Describe()
{
    // Cleared first, so later frames describe again only after the markets change anew.
    pending_ = false;
    const bool crossHair = area_->hasFocus();
    const model::TMotion& motion = session_.Simulation().Motion();
    const model::TPoint at = crossHair ? session_.CrossHair() : model::TPoint{motion.MouseX, motion.MouseY};
    const std::string field = model::FieldDescription(
        session_.Simulation(), at, crossHair ? model::TPointer::CrossHair : model::TPointer::Mouse,
        QtTranslate, QLocale().decimalPoint().toStdString());
    const QString usage = QCoreApplication::translate("TMovePlate", model::Control(model::TControlId::ImagePaint).Description);
    area_->setAccessibleDescription(QString::fromStdString(field) + QLatin1Char(' ') + usage);
}

void TFieldDescriber::MarketsChanged()
{
    pending_ = true;
    if (session_.Paused()) Describe();
}

void TFieldDescriber::FrameRun()
{
    if (pending_) Describe();
}
