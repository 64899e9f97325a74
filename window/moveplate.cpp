// Start-up, the handlers of the controls, pause and shutdown of the main window.
#include "moveplate.h"

#include "imagecontrol.h"
#include "labels.h"
#include "mouseupbutton.h"
#include "pictureloader.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>

namespace {

constexpr QSize DesignedOuterSize(1024, 768);

// The picture files of the graphs, in their order.
const char* const GraphFiles[] = {"Graph.bmp", "Graph2.bmp", "Graph3.bmp"};

// The pictures the layout gives the graph controls until the first frame loads
// the files.
std::unique_ptr<model::TBitmap> LayoutPicture(const QString& name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    try {
        return DecodePicture(file.readAll(), name);
    } catch (const TPictureError&) {
        return nullptr;
    }
}

} // namespace

using model::TCheckBoxId;
using model::TScrollBarId;

TMovePlate::TMovePlate(int frameRate)
{
    CreateControls();
    SB_Tempo->setValue(frameRate > 0 ? std::min(frameRate, MaxFrameRate) : MaxFrameRate + 1);
    SB_TempoChange();
    for (size_t i = 0; i < graphs_.size(); ++i) {
        const QString name = QString::fromLatin1(GraphFiles[i]);
        graphPictures_[i] = std::make_unique<TGraphPicture>(name, LayoutPicture(name));
    }
    ShowPlainGraphs();
    const QRect place = OuterPlace();
    move(place.topLeft());
    resize(place.size());
    FormCreate();
    BindHandlers();
    CreateActions();
    CreateKeys();
    B_Einzelschritt->setEnabled(false);
    ScrollBar1->setFocus();
    clock_.start();
    StartIdle();
}

TMovePlate::~TMovePlate()
{
    StopFrames();
    ImagePaint->ShowPicture(nullptr);
}

// The simulation has started up with the designed controls; the window turns
// black and its labels show the scroll bars' positions.
void TMovePlate::FormCreate()
{
    paused_ = false;
    QPalette black = client_->palette();
    black.setColor(QPalette::Window, Qt::black);
    client_->setPalette(black);
    scroller_->viewport()->setAutoFillBackground(true);
    scroller_->viewport()->setPalette(black);
    {
        QPalette p = GB_Backgr->palette();
        p.setColor(QPalette::Window, Qt::black); // follows the window's colour
        GB_Backgr->setPalette(p);
    }
    for (TScrollBarId bar : {TScrollBarId::ScrollBar1, TScrollBarId::SB_TransKostAbh, TScrollBarId::SB_BetrGr,
                             TScrollBarId::SB_KundSens, TScrollBarId::SB_Gewinn, TScrollBarId::Sb_MaxPr,
                             TScrollBarId::Sb_PreisAb})
        ShowPosition(bar);
}

void TMovePlate::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The designed size includes border and title bar, which a window manager
    // may report only some time after the window is mapped.
    FitOuterSize();
    for (int delay : {0, 250}) QTimer::singleShot(delay, this, &TMovePlate::FitOuterSize);
}

// The designed 1024 x 768 at the screen's top-left corner; on a screen whose
// free area is smaller, that area, and the window's scroll bars reach the rest.
QRect TMovePlate::OuterPlace() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect free = s ? s->availableGeometry() : QRect(QPoint(0, 0), DesignedOuterSize);
    if (free.width() >= DesignedOuterSize.width() && free.height() >= DesignedOuterSize.height())
        return {QPoint(0, 0), DesignedOuterSize};
    return {free.topLeft(), DesignedOuterSize.boundedTo(free.size())};
}

void TMovePlate::FitOuterSize()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    if (outerSizeFitted_ || frame.isEmpty()) return;
    outerSizeFitted_ = true;
    resize(OuterPlace().size() - frame);
}

void TMovePlate::ShowPosition(TScrollBarId bar)
{
    const int32_t position = simulation_.Position(bar);
    const std::string text = model::FormatPosition(bar, position, QLocale().decimalPoint().toStdString());
    const TScrollBarControl& c = scrollBars_[static_cast<size_t>(bar)];
    c.Label->setText(QString::fromStdString(text));
    c.Label->adjustSize(); // the designed box, or wider for a wider text
    // A screen reader reads the value as the label shows it, not the bar's position.
    c.Bar->setAccessibleName(c.Name + QStringLiteral(": ") + c.Label->text());
}

void TMovePlate::ShowTicks()
{
    for (size_t i = 0; i < checkBoxes_.size(); ++i) {
        QCheckBox* box = checkBoxes_[i];
        const QSignalBlocker quiet(box); // the simulation has run the handlers already
        box->setChecked(simulation_.Ticked(static_cast<TCheckBoxId>(i)));
    }
}

void TMovePlate::ShowMarketCount()
{
    Label2->setText(QString::fromStdString(model::FormatInteger(simulation_.Markets().Count())));
    Label2->adjustSize();
}

// The graphs' pictures without curves.
void TMovePlate::ShowPlainGraphs()
{
    for (size_t i = 0; i < graphs_.size(); ++i)
        if (const model::TBitmap* picture = graphPictures_[i]->LastGood()) graphs_[i]->SetPicture(model::CopyOf(*picture));
}

void TMovePlate::ImagePaintMouseMove(int x, int y)
{
    simulation_.ImagePaintMouseMove(x, y);
}

void TMovePlate::ImagePaintClick()
{
    simulation_.ImagePaintClick();
    ImagePaint->ShowPicture(simulation_.Picture());
    ShowMarketCount();
}

void TMovePlate::Button2MouseUp()
{
    simulation_.Button2MouseUp();
}

// No market is left: the count says so, and the graphs show their plain
// pictures until a market is created again.
void TMovePlate::B_delMarktClick()
{
    simulation_.B_delMarktClick();
    ShowMarketCount();
    ShowPlainGraphs();
}

void TMovePlate::ButtonPauseClick()
{
    paused_ = !paused_;
    QPalette p = GB_Backgr->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Window) == QColor(Qt::red) ? QColor(Qt::black) : QColor(Qt::red));
    GB_Backgr->setPalette(p);
    B_Einzelschritt->setEnabled(paused_);
    if (paused_) StopFrames();
    else StartIdle();
}

// Keys for the buttons and the motion; the setups and exports have theirs.
void TMovePlate::CreateKeys()
{
    auto key = [this](const QKeySequence& keys, auto act) {
        auto* a = new QAction(this);
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, act);
        addAction(a);
    };
    key(QKeySequence(Qt::Key_P), [this] { ButtonPause->click(); });
    key(QKeySequence(Qt::Key_N), [this] { B_Einzelschritt->click(); });
    key(QKeySequence(Qt::Key_Delete), [this] { B_delMarkt->click(); });
    key(QKeySequence(Qt::Key_M), [this] { CB_moveMarkt->toggle(); });
}

int TMovePlate::FrameRate() const
{
    return SB_Tempo->value() > MaxFrameRate ? 0 : SB_Tempo->value();
}

void TMovePlate::SB_TempoChange()
{
    Lbl_Tempo->setText(FrameRate() == 0 ? tr("max") : QString::number(FrameRate()));
    Lbl_Tempo->adjustSize();
    SB_Tempo->setAccessibleName(tr("Tempo") + QStringLiteral(": ") + Lbl_Tempo->text());
    if (!paused_) StartIdle(); // the next frame follows the new pace
}

// One frame while paused, run by the frame cycle as soon as the queue is empty.
void TMovePlate::B_EinzelschrittClick()
{
    if (!paused_) return;
    stepRequested_ = true;
    StartIdle();
}

void TMovePlate::ScrollBarChange(TScrollBarId bar, int position)
{
    simulation_.SetPosition(bar, position);
    ShowPosition(bar);
}

void TMovePlate::CheckBoxClick(TCheckBoxId box, bool ticked)
{
    simulation_.SetTicked(box, ticked);
    ShowTicks();
}
