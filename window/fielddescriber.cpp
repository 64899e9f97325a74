#include "fielddescriber.h"

#include "fielddescription.h"
#include "imagecontrol.h"
#include "translation.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>

TFieldDescriber::TFieldDescriber(QWidget* window, TImageControl* area, const model::TSession& session)
    : QObject(window), area_(area), session_(session)
{
    auto* describe = new QAction(window);
    describe->setShortcut(QKeySequence(Qt::Key_F2));
    describe->setShortcutContext(Qt::WindowShortcut);
    connect(describe, &QAction::triggered, this, &TFieldDescriber::Describe);
    window->addAction(describe);
    Describe();
}

// The cell of the cross-hair while the drawing area has the keyboard, else the
// mouse pointer's.
void TFieldDescriber::Describe()
{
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
