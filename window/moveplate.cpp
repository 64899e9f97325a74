// Start-up, the handlers of the controls, pause and shutdown of the main window.
#include "moveplate.h"

#include "imagecontrol.h"
#include "labels.h"
#include "mouseupbutton.h"
#include "pictureloader.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

namespace {

constexpr QSize DesignedOuterSize(1024, 768);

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

TMovePlate::TMovePlate()
{
    CreateControls();
    for (auto [control, name] : {std::pair{Graph1, "Graph.bmp"}, std::pair{Graph2, "Graph2.bmp"},
                                 std::pair{Graph3, "Graph3.bmp"}})
        if (auto picture = LayoutPicture(QString::fromLatin1(name))) control->SetPicture(std::move(picture));
    move(0, 0);
    resize(DesignedOuterSize);
    FormCreate();
    BindHandlers();
    ScrollBar1->setFocus();
    StartIdle();
}

TMovePlate::~TMovePlate()
{
    ApplicationEvents1.stop();
    FormDestroy();
}

void TMovePlate::FormCreate()
{
    paused_ = false;
    grid_.SizeFrom(ImagePaint->width(), ImagePaint->height());
    markets_.Clear();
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
    motion_.WrapLeft = ImagePaint->x() - 5;
    motion_.WrapTop = ImagePaint->y() - 5;
    motion_.WrapRight = ImagePaint->width() - 5;
    motion_.WrapBottom = ImagePaint->height() - 5;
    motion_.MouseRadius = ScrollBar1->value();
    ShowInteger(Label_Radius, motion_.MouseRadius);
    ShowTenths(Lbl_TransKostAbh, SB_TransKostAbh->value());
    ShowInteger(Lbl_BetrGr, SB_BetrGr->value());
    ShowTenths(Lbl_KundSens, SB_KundSens->value());
    ShowInteger(Lbl_Gewinn, SB_Gewinn->value());
    ShowInteger(Lbl_MaxPr, Sb_MaxPr->value());
    ShowTenths(Lbl_PreisAb, Sb_PreisAb->value());
    fieldBitmap_ = model::CreateFieldBitmap(ImagePaint->width(), ImagePaint->height());
    grid_.BuildGrid(fieldBitmap_->Canvas, ReadUseParams());
}

void TMovePlate::FormDestroy()
{
    markets_.Clear();
    grid_.Release();
    fieldBitmap_.reset();
}

void TMovePlate::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The designed size includes border and title bar, which a window manager
    // may report only some time after the window is mapped.
    FitOuterSize();
    for (int delay : {0, 250}) QTimer::singleShot(delay, this, &TMovePlate::FitOuterSize);
}

void TMovePlate::FitOuterSize()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    if (outerSizeFitted_ || frame.isEmpty()) return;
    outerSizeFitted_ = true;
    resize(DesignedOuterSize - frame);
}

model::TUseParams TMovePlate::ReadUseParams() const
{
    return {SB_BetrGr->value(), SB_KundSens->value(), SB_Gewinn->value(), SB_TransKostAbh->value()};
}

model::TFrameControls TMovePlate::ReadFrameControls() const
{
    model::TFrameControls c;
    c.Boxes.Distanz = CB_Distanz->isChecked();
    c.Boxes.ProdKost = CB_ProdKost->isChecked();
    c.Boxes.BidPrice = cb_bidPrice->isChecked();
    c.Boxes.Umsatz = cb_Umsatz->isChecked();
    c.Boxes.NutzSto = cb_nutzSto->isChecked();
    c.MaxPr = Sb_MaxPr->value();
    c.PreisAb = Sb_PreisAb->value();
    return c;
}

void TMovePlate::ShowInteger(QLabel* label, int position)
{
    label->setText(QString::fromStdString(model::FormatInteger(position)));
    label->adjustSize();
}

void TMovePlate::ShowTenths(QLabel* label, int position)
{
    label->setText(QString::fromStdString(model::FormatTenths(position, QLocale().decimalPoint().toStdString())));
    label->adjustSize();
}

void TMovePlate::ImagePaintMouseMove(int x, int y)
{
    motion_.MouseX = x;
    motion_.MouseY = y;
}

void TMovePlate::ImagePaintClick()
{
    model::CreateMarket(markets_, motion_.MouseX, motion_.MouseY);
    model::DrawMarkets(markets_, ImagePaint->Picture().Canvas);
    ImagePaint->RequestRepaint();
    ShowInteger(Label2, markets_.Count());
}

void TMovePlate::Button2MouseUp()
{
    motion_.AttractSign = -motion_.AttractSign;
}

void TMovePlate::B_delMarktClick()
{
    markets_.Clear();
}

void TMovePlate::ButtonPauseClick()
{
    paused_ = !paused_;
    QPalette p = GB_Backgr->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Window) == QColor(Qt::red) ? QColor(Qt::black) : QColor(Qt::red));
    GB_Backgr->setPalette(p);
    if (!paused_) StartIdle();
}

void TMovePlate::ScrollBar1Change()
{
    motion_.MouseRadius = ScrollBar1->value();
    ShowInteger(Label_Radius, motion_.MouseRadius);
}

void TMovePlate::SB_BetrGrChange()
{
    ShowInteger(Lbl_BetrGr, SB_BetrGr->value());
    grid_.ApplyBetrGr(SB_BetrGr->value());
}

void TMovePlate::SB_GewinnChange()
{
    ShowInteger(Lbl_Gewinn, SB_Gewinn->value());
    grid_.ApplyGewinn(SB_Gewinn->value());
}

void TMovePlate::SB_KundSensChange()
{
    ShowTenths(Lbl_KundSens, SB_KundSens->value());
    grid_.ApplyKundSens(SB_KundSens->value());
}

void TMovePlate::SB_TransKostAbhChange()
{
    ShowTenths(Lbl_TransKostAbh, SB_TransKostAbh->value());
    grid_.ApplyTransKostAbh(SB_TransKostAbh->value());
}

void TMovePlate::Sb_MaxPrChange()
{
    ShowInteger(Lbl_MaxPr, Sb_MaxPr->value());
}

void TMovePlate::Sb_PreisAbChange()
{
    ShowTenths(Lbl_PreisAb, Sb_PreisAb->value());
}

// The display boxes untick each other; a change made here runs the other box's
// handler at once, so one click runs a whole chain before the next frame.
void TMovePlate::cb_bidPriceClick()
{
    CB_ProdKost->setChecked(false);
    cb_Umsatz->setChecked(false);
}

void TMovePlate::CB_ProdKostClick()
{
    cb_bidPrice->setChecked(false);
    cb_Umsatz->setChecked(false);
}

void TMovePlate::cb_UmsatzClick()
{
    cb_bidPrice->setChecked(false);
    CB_ProdKost->setChecked(false);
}
