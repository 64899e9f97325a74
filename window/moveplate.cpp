// Start-up, the wiring of the controls to the session's commands, what the
// controls show, the frames and shutdown of the main window.
#include "moveplate.h"

#include "controlwidgets.h"
#include "examplesmenu.h"
#include "fielddescriber.h"
#include "fileactions.h"
#include "framecycle.h"
#include "graphfiles.h"
#include "imagecontrol.h"
#include "labels.h"
#include "linkactions.h"
#include "measurementwindow.h"
#include "mouseupbutton.h"
#include "panelzoom.h"
#include "readoutline.h"
#include "translation.h"
#include "valueeditor.h"
#include "viewactions.h"
#include "worksheet.h"
#include "windowzoom.h"
#include "zoomarea.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

#include <chrono>

using model::TCheckBoxId;
using model::TCommand;
using model::TControlId;
using model::TScrollBarId;

namespace {

// Adds the time from its creation to its end to a sum, in seconds.
class TStopwatch {
public:
    explicit TStopwatch(double& sum) : sum_(sum) {}
    ~TStopwatch() { sum_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    TStopwatch(const TStopwatch&) = delete;
    TStopwatch& operator=(const TStopwatch&) = delete;

private:
    double& sum_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace

TMovePlate::TMovePlate(int frameRate, std::optional<model::TZoom> zoom)
{
    setWindowTitle(tr("Städtisches Flächennutzungsmodell"));
    // The window's own font, which the buttons use: Tahoma, 10 pixels.
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    setFont(font);
    CreateClient();
    controls_ = std::make_unique<TControlWidgets>(client_);
    graphFiles_ = std::make_unique<TGraphFiles>(session_.Simulation());
    // A frame only when it can paint something new: while nothing moves and
    // nothing changes the program sleeps.
    cycle_ = new TFrameCycle(
        [this] {
            if (!session_.FrameNeeded()) return TFrameCycle::TDue::None;
            return session_.Paused() ? TFrameCycle::TDue::Now : TFrameCycle::TDue::Paced;
        },
        [this] { RunFrame(); }, this);
    connect(cycle_, &TFrameCycle::FrameShown, this, &TMovePlate::FrameShown);
    const auto open = [this](const model::TSituation& situation) { Open(situation); };
    files_ = new TFileActions(this, session_, *cycle_, open, [this] { return client_->grab().toImage(); });
    links_ = new TLinkActions(this, session_, *cycle_, open);
    measurements_ = new TMeasurementWindow(session_, this, [this](const QString& text) { Inform(text); });
    files_->AddToMenu(model::TActionId::CopyLink, links_->CopyAction());
    files_->AddToMenu(model::TActionId::OpenLink, links_->OpenAction());
    files_->SetChartColumns([this] { return std::pair{measurements_->ChartX(), measurements_->ChartY()}; });
    files_->AddToMenu(model::TActionId::Record, measurements_->RecordAction());
    files_->AddToMenu(model::TActionId::ShowMeasurements, measurements_->ShowAction());
    readout_ = new TReadoutLine(controls_->Image(TControlId::ImagePaint), controls_->Label(TControlId::Label_Readout),
                                session_, this);
    controls_->Bar(TControlId::SB_Tempo)->setValue(model::FrameRatePosition(frameRate));
    ShowTempo();
    ShowGraphs();
    zoom_ = new TWindowZoom(this, area_, zoom);
    FormCreate();
    BindHandlers();
    CreateKeys();
    // Beside the designed window: the "Ansicht" menu with its keys, and typed values.
    views_ = new TViewActions(this, session_, *cycle_, [this](TCommand command) { Run(command); });
    files_->AddToMenu(model::TActionId::View, views_->Menu()->menuAction());
    // The prepared situations.
    files_->AddToMenu(model::TActionId::Examples, ExamplesMenu(this, session_.Simulation().Area(), [this](const model::TSituation& situation, const QString& name) {
        Open(situation);
        SetSetupName(name);
    })->menuAction());
    connect(this, &TMovePlate::SessionChanged, views_, &TViewActions::Refresh);
    // The legend, the help and the Messreihe at the window's zoom.
    const auto followZoom = [this](double factor) {
        views_->SetZoom(factor);
        FollowZoom(measurements_, factor);
    };
    connect(zoom_, &TWindowZoom::FactorChanged, this, followZoom);
    followZoom(zoom_->Factor());
    valueEditors_ = new TValueEditors(*controls_, client_);
    describer_ = new TFieldDescriber(this, controls_->Image(TControlId::ImagePaint), session_);
    controls_->Widget(TControlId::ScrollBar1)->setFocus();
    // The picture files are looked at before every frame with curves; while no
    // frame runs, now and then, so that a changed picture shows.
    pictureWatch_.setInterval(PictureWatchInterval);
    connect(&pictureWatch_, &QTimer::timeout, this, &TMovePlate::WatchPictures);
    pictureWatch_.start();
    cycle_->Wake();
}

TMovePlate::~TMovePlate()
{
    delete cycle_; // no frame after this
    cycle_ = nullptr;
    // Closing the window moves the focus: nothing reads the session, gone by then.
    delete readout_;
    readout_ = nullptr;
    delete measurements_;
    measurements_ = nullptr;
    controls_->Image(TControlId::ImagePaint)->ShowPicture(nullptr);
    for (size_t i = 0; i < model::GraphCount; ++i) controls_->Graph(i)->ShowPicture(nullptr);
}

// The client area keeps its designed size, silver as designed until start-up
// turns it black, and is shown at the window's zoom; the window scrolls when it
// is smaller.
void TMovePlate::CreateClient()
{
    client_ = new QWidget;
    client_->setFixedSize(model::ClientWidth, model::ClientHeight);
    client_->setAutoFillBackground(true);
    QPalette silver = client_->palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    client_->setPalette(silver);
    area_ = new TZoomArea(client_, this);
    setCentralWidget(area_);
}

// The session has started with the designed controls; the window turns black
// and its labels show the scroll bars' positions.
void TMovePlate::FormCreate()
{
    QPalette black = client_->palette();
    black.setColor(QPalette::Window, Qt::black);
    client_->setPalette(black);
    area_->SetBackground(Qt::black);
    ShowPause();
    for (size_t i = 0; i < model::ScrollBarCount; ++i) ShowPosition(static_cast<TScrollBarId>(i));
}

void TMovePlate::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    zoom_->FitOuterSize();
    for (int delay : {0, 250}) QTimer::singleShot(delay, zoom_, &TWindowZoom::FitOuterSize);
}

void TMovePlate::BindHandlers()
{
    TImageControl* area = controls_->Image(TControlId::ImagePaint);
    connect(area, &TImageControl::Clicked, this, &TMovePlate::ImagePaintClick);
    connect(area, &TImageControl::MouseMoved, this, &TMovePlate::ImagePaintMouseMove);
    connect(area, &TImageControl::ContextMenuAsked, files_, &TFileActions::ShowMenu);
    connect(area, &TImageControl::KeyboardMove, this, [this, area](int dx, int dy) {
        if (!session_.MoveCrossHair(dx, dy)) return;
        area->SetKeyboardPointer({session_.CrossHair().X, session_.CrossHair().Y});
        readout_->CrossHairMoved();
        cycle_->Wake();
    });
    connect(area, &TImageControl::KeyboardClick, this, [this] { MarketPlaced(session_.PlaceMarketAtCrossHair()); });
    area->SetKeyboardPointer({session_.CrossHair().X, session_.CrossHair().Y});
    for (const model::TControlDesign& c : model::ControlTable()) {
        if (c.Kind == model::TControlKind::Button && c.Command == TCommand::ReverseAttraction)
            connect(controls_->MouseUpButton(c.Id), &TMouseUpButton::MouseUp, this, [this, c] { Run(c.Command); });
        else if (c.Kind == model::TControlKind::Button)
            connect(controls_->Button(c.Id), &QPushButton::clicked, this, [this, c] { Run(c.Command); });
    }
    // valueChanged fires once per change of position, also from code, never for
    // an unchanged one: the change notification of the scroll bars.
    for (size_t i = 0; i < model::ScrollBarCount; ++i) {
        const auto bar = static_cast<TScrollBarId>(i);
        connect(controls_->Bar(bar), &QScrollBar::valueChanged, this,
                [this, bar](int position) { ScrollBarChange(bar, position); });
    }
    // toggled fires for a click and for a change made from code, at once, and not
    // for the state the box already has: the click notification of the boxes.
    for (size_t i = 0; i < model::CheckBoxCount; ++i) {
        const auto box = static_cast<TCheckBoxId>(i);
        connect(controls_->Box(box), &QCheckBox::toggled, this, [this, box](bool ticked) { CheckBoxClick(box, ticked); });
    }
    connect(controls_->Bar(TControlId::SB_Tempo), &QScrollBar::valueChanged, this, &TMovePlate::SB_TempoChange);
}

// The keys of the buttons and boxes, from the control table.
void TMovePlate::CreateKeys()
{
    for (const model::TControlDesign& c : model::ControlTable()) {
        if (c.Key.empty()) continue;
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(c.Name.data(), static_cast<qsizetype>(c.Name.size())));
        a->setShortcut(QKeySequence(QString::fromLatin1(c.Key.data(), static_cast<qsizetype>(c.Key.size()))));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, c] { Run(c.Command); });
        addAction(a);
    }
}

int TMovePlate::FrameRate() const { return cycle_->FrameRate(); }

void TMovePlate::Open(const model::TSituation& situation)
{
    session_.Open(situation);
    ShowAllControls();
    // The setup's tempo, where it has one; the bar's change paces the frames.
    controls_->Bar(TControlId::SB_Tempo)->setValue(model::FrameRatePosition(session_.FrameRate()));
    measurements_->RowsChanged();
    emit SessionChanged();
    describer_->MarketsChanged();
}

void TMovePlate::SetSetupName(const QString& name) { files_->SetSetupName(name); }

// ---------------------------------------------------------------------------
// The frames.

void TMovePlate::RunFrame()
{
    const bool graphs = !session_.Simulation().Markets().Empty();
    if (graphs) {
        TStopwatch watch(frameTimes_.Pictures);
        graphFiles_->Refresh(TGraphPicture::TClock::now());
        picturesLookedAt_.start();
    }
    {
        TStopwatch watch(frameTimes_.Model);
        session_.Frame();
    }
    describer_->FrameRun();
    TStopwatch watch(frameTimes_.Present);
    controls_->Image(TControlId::ImagePaint)->ShowPicture(session_.Simulation().Picture());
    readout_->Refresh();
    if (!graphs) return;
    ShowGraphs();
    ShowGraphProblems();
}

void TMovePlate::WatchPictures()
{
    if (session_.Simulation().Markets().Empty() || session_.Paused()) return;
    if (picturesLookedAt_.isValid() && picturesLookedAt_.elapsed() < PictureWatchInterval) return;
    graphFiles_->Refresh(TGraphPicture::TClock::now());
    picturesLookedAt_.start();
    ShowGraphs(); // a new picture is another bitmap: the old one is gone
    ShowGraphProblems();
    cycle_->Wake();
}

// What the graphs show: the simulation's pictures, which a new picture file
// replaces by bitmaps of its own.
void TMovePlate::ShowGraphs()
{
    for (size_t i = 0; i < model::GraphCount; ++i) controls_->Graph(i)->ShowPicture(session_.Simulation().GraphPicture(i));
}

// At most one message per graph, shown while its file keeps failing and gone
// as soon as it loads again.
void TMovePlate::ShowGraphProblems()
{
    for (size_t i = 0; i < model::GraphCount; ++i) {
        QLabel* label = controls_->GraphProblem(i);
        const QString& problem = graphFiles_->Problem(i);
        if (problem.isEmpty()) {
            if (!label->isHidden()) label->hide();
            continue;
        }
        const QString text = tr("%1 Es wird weiter versucht.").arg(problem);
        if (label->text() != text) {
            label->setText(text);
            label->setFixedWidth(controls_->Graph(i)->width());
            label->adjustSize();
        }
        if (label->isHidden()) label->show();
    }
}

// ---------------------------------------------------------------------------
// What the controls show.

void TMovePlate::ShowPosition(TScrollBarId bar)
{
    const int32_t position = session_.Simulation().Position(bar);
    const std::string text = model::FormatPosition(bar, position, QLocale().decimalPoint().toStdString());
    controls_->ShowValue(model::ControlOf(bar), QString::fromStdString(text));
}

// The controls as the session has them, without running their handlers again.
void TMovePlate::ShowAllControls()
{
    for (size_t i = 0; i < model::ScrollBarCount; ++i) {
        const auto bar = static_cast<TScrollBarId>(i);
        const QSignalBlocker quiet(controls_->Bar(bar));
        controls_->Bar(bar)->setValue(session_.Simulation().Position(bar));
        ShowPosition(bar);
    }
    ShowTicks();
    ShowMarketCount();
    ShowGraphs();
    cycle_->Wake();
}

void TMovePlate::ShowTicks()
{
    for (size_t i = 0; i < model::CheckBoxCount; ++i) {
        QCheckBox* box = controls_->Box(static_cast<TCheckBoxId>(i));
        const QSignalBlocker quiet(box); // the session has run the handlers already
        box->setChecked(session_.Simulation().Ticked(static_cast<TCheckBoxId>(i)));
    }
}

void TMovePlate::ShowMarketCount()
{
    QLabel* count = controls_->Label(TControlId::Label2);
    count->setText(QString::fromStdString(model::FormatInteger(session_.Simulation().Markets().Count())));
    count->adjustSize();
}

// The margin of the drawing area is red while paused; a single step is there
// only then.
void TMovePlate::ShowPause()
{
    QGroupBox* margin = controls_->Group(TControlId::GB_Backgr);
    QPalette p = margin->palette();
    p.setColor(QPalette::Window, session_.Paused() ? QColor(Qt::red) : QColor(Qt::black));
    margin->setPalette(p);
    controls_->Button(TControlId::B_Einzelschritt)->setEnabled(session_.Paused());
}

void TMovePlate::ShowTempo()
{
    const int position = controls_->Bar(TControlId::SB_Tempo)->value();
    controls_->ShowValue(TControlId::SB_Tempo, QString::fromStdString(model::FrameRateText(position, QtTranslate)));
    cycle_->SetFrameRate(model::FrameRateAt(position)); // the next frame follows the new pace
    session_.SetFrameRate(model::FrameRateAt(position)); // which a setup keeps
}

// ---------------------------------------------------------------------------
// Handlers.

// The controls show again what the command changed.
void TMovePlate::Run(TCommand command)
{
    using enum model::TChange;
    const model::TChanges changes = session_.Run(command);
    if (changes.Has(Pause)) ShowPause();
    if (changes.Has(Positions)) ShowAllControls();
    else if (changes.Has(Ticks)) ShowTicks();
    if (changes.Has(Markets)) {
        ShowMarketCount();
        describer_->MarketsChanged();
        ShowGraphs();
    }
    cycle_->Wake();
    emit SessionChanged();
}

void TMovePlate::ImagePaintMouseMove(int x, int y)
{
    session_.MovePointer(x, y);
}

void TMovePlate::ImagePaintClick() { MarketPlaced(session_.PlaceMarket()); }

void TMovePlate::MarketPlaced(model::TPlaced placed)
{
    if (placed == model::TPlaced::Full) return ReportFull();
    controls_->Image(TControlId::ImagePaint)->ShowPicture(session_.Simulation().Picture());
    ShowMarketCount();
    describer_->MarketsChanged();
    cycle_->Wake();
}

// A session holds no more markets than a setup can: a click beyond says so.
void TMovePlate::ReportFull() { Inform(QString::fromStdString(model::MarketsFullText(QtTranslate))); }

void TMovePlate::Inform(const QString& text)
{
    cycle_->BeginDialog();
    QMessageBox::information(this, windowTitle(), text);
    cycle_->EndDialog();
}

void TMovePlate::ScrollBarChange(TScrollBarId bar, int position)
{
    session_.SetPosition(bar, position);
    ShowPosition(bar);
    cycle_->Wake();
    emit SessionChanged();
}

void TMovePlate::CheckBoxClick(TCheckBoxId box, bool ticked)
{
    session_.SetTicked(box, ticked);
    ShowTicks();
    cycle_->Wake();
    emit SessionChanged();
}

void TMovePlate::SB_TempoChange()
{
    ShowTempo();
    emit SessionChanged();
}
