#include "simulation.h"

#include <algorithm>

namespace model {

TMotion WrapRectangle(const TDrawingArea& area)
{
    TMotion m;
    m.WrapLeft = area.Left - WrapMargin;
    m.WrapTop = area.Top - WrapMargin;
    m.WrapRight = area.Width - WrapMargin;
    m.WrapBottom = area.Height - WrapMargin;
    return m;
}

TSimulation::TSimulation(TDrawingArea area) : area_(area), motion_(WrapRectangle(area))
{
    grid_.SizeFrom(area_.Width, area_.Height);
    motion_.MouseRadius = Position(TScrollBarId::ScrollBar1);
    fieldBitmap_ = CreateFieldBitmap(area_.Width, area_.Height);
    grid_.BuildGrid(fieldBitmap_->Canvas, FrameControls().Use);
}

TSimulation::~TSimulation()
{
    markets_.Clear();
    grid_.Release();
    fieldBitmap_.reset();
    picture_.reset();
}

TFrameControls TSimulation::FrameControls() const
{
    TFrameControls c;
    c.Boxes.Distanz = Ticked(TCheckBoxId::CB_Distanz);
    c.Boxes.ProdKost = Ticked(TCheckBoxId::CB_ProdKost);
    c.Boxes.BidPrice = Ticked(TCheckBoxId::cb_bidPrice);
    c.Boxes.Umsatz = Ticked(TCheckBoxId::cb_Umsatz);
    c.Boxes.NutzSto = Ticked(TCheckBoxId::cb_nutzSto);
    c.Use.BetrGr = Position(TScrollBarId::SB_BetrGr);
    c.Use.KundSens = Position(TScrollBarId::SB_KundSens);
    c.Use.Gewinn = Position(TScrollBarId::SB_Gewinn);
    c.Use.TransKostAbh = Position(TScrollBarId::SB_TransKostAbh);
    c.MaxPr = Position(TScrollBarId::Sb_MaxPr);
    c.PreisAb = Position(TScrollBarId::Sb_PreisAb);
    c.Options = view_;
    return c;
}

void TSimulation::SetViewOptions(const TViewOptions& options)
{
    if (options == view_) return;
    view_ = options;
    changed_ = true;
}

void TSimulation::SetCalmMotion(bool calm)
{
    if (calm == motion_.Calm) return;
    motion_.Calm = calm;
    changed_ = true;
}

// The picture is created white at its first use; after a frame it is taken
// from the field before anything is painted on it.
TBitmap& TSimulation::PictureForPainting()
{
    if (!picture_) picture_ = std::make_unique<TBitmap>(area_.Width, area_.Height, clWhite);
    if (pictureIsField_) {
        CopyRect(fieldBitmap_->Surface, picture_->Surface, area_.Width, area_.Height);
        pictureIsField_ = false;
    }
    return *picture_;
}

// The frame's steps, in their order.
void TSimulation::Frame()
{
    ++frameCount_;
    if (Ticked(TCheckBoxId::CB_moveMarkt)) MoveMarkets(markets_, motion_, random_);
    const TFrameControls controls = FrameControls();
    if (sweep_) sweep_(fieldBitmap_->Canvas, fieldBitmap_->Surface, grid_, markets_, controls);
    else composer_.UpdateCells(fieldBitmap_->Canvas, fieldBitmap_->Surface, grid_, markets_, controls);
    DrawMarkets(markets_, fieldBitmap_->Canvas);
    if (!markets_.Empty()) {
        // The curves go on a fresh copy of each picture, with the height of its control.
        ShowPlainGraphs();
        std::array<TGraphTarget, GraphCount> targets{};
        for (size_t i = 0; i < GraphCount; ++i) {
            if (!graphPlain_[i]) continue;
            graphShown_[i]->Canvas = TCanvas(graphShown_[i]->Surface);
            targets[i] = {graphShown_[i].get(), GraphHeights[i]};
        }
        DrawGraphCurves(grid_, markets_[0], targets[0], targets[1], targets[2], Ticked(TCheckBoxId::cb_showG),
                        fieldBitmap_->Canvas);
    }
    pictureIsField_ = true; // the whole field copied into the drawing area's picture
    changed_ = false;
}

// Without motion a frame paints what the one before painted, unless a control,
// the markets, a picture or the drawing area's picture changed in between.
bool TSimulation::NextFrameCanDiffer() const
{
    return changed_ || (Ticked(TCheckBoxId::CB_moveMarkt) && !markets_.Empty());
}

// A picture of the size the graph had keeps its bitmaps, so that what shows
// them keeps showing them.
void TSimulation::SetGraphPicture(size_t graph, const TBitmap* picture)
{
    std::unique_ptr<TBitmap>& plain = graphPlain_[graph];
    std::unique_ptr<TBitmap>& shown = graphShown_[graph];
    const TSurface* from = picture ? &picture->Surface : nullptr;
    if (from && plain && plain->Surface.Width() == from->Width() && plain->Surface.Height() == from->Height()) {
        CopyRect(*from, plain->Surface, from->Width(), from->Height());
        CopyRect(*from, shown->Surface, from->Width(), from->Height());
    } else {
        plain = picture ? CopyOf(*picture) : nullptr;
        shown = picture ? CopyOf(*picture) : nullptr;
    }
    changed_ = true;
}

void TSimulation::ShowPlainGraphs()
{
    for (size_t i = 0; i < GraphCount; ++i)
        if (graphPlain_[i]) {
            const TSurface& plain = graphPlain_[i]->Surface;
            CopyRect(plain, graphShown_[i]->Surface, plain.Width(), plain.Height());
        }
}

void TSimulation::SetControls(const TControls& controls)
{
    controls_ = controls;
    changed_ = true;
    ScrollBar1Change();
    SB_BetrGrChange();
    SB_TransKostAbhChange();
    SB_KundSensChange();
    SB_GewinnChange();
}

TSetup TSimulation::Setup() const
{
    TSetup setup;
    setup.Controls = controls_;
    for (int32_t i = 0; i < markets_.Count(); ++i) {
        const TAgent& m = markets_[i];
        setup.Markets.push_back({m.PositionX(), m.PositionY(), m.StepX(), m.StepY(), m.Kind(), m.FillColor()});
    }
    setup.RandomState = random_.State();
    setup.AttractSign = motion_.AttractSign;
    setup.MouseX = motion_.MouseX;
    setup.MouseY = motion_.MouseY;
    setup.View = view_;
    setup.CalmMotion = motion_.Calm;
    const TSurface& field = fieldBitmap_->Surface;
    const std::vector<TPoint> uncovered = UncoveredPixels(field.Width(), field.Height());
    for (const TPoint& p : uncovered)
        if (field.Pixel(p.X, p.Y) != clWhite) {
            for (const TPoint& q : uncovered) setup.Uncovered.push_back(field.Pixel(q.X, q.Y));
            break;
        }
    return setup;
}

void TSimulation::Open(const TSetup& setup)
{
    SetControls(setup.Controls);
    markets_.Clear();
    for (const TMarketState& state : setup.Markets) {
        TAgent& m = markets_.Add(std::make_unique<TAgent>());
        m.SetPositionX(state.X);
        m.SetPositionY(state.Y);
        m.SetSize(MarketSize);
        m.SetStepX(state.StepX);
        m.SetStepY(state.StepY);
        m.SetKind(state.Kind);
        m.SetFillColor(state.FillColor);
    }
    random_.SetState(setup.RandomState);
    motion_.AttractSign = setup.AttractSign;
    motion_.MouseX = setup.MouseX;
    motion_.MouseY = setup.MouseY;
    SetViewOptions(setup.View);
    motion_.Calm = setup.CalmMotion;
    // What the next frames keep of the field, white where the setup says nothing.
    TSurface& field = fieldBitmap_->Surface;
    const std::vector<TPoint> uncovered = UncoveredPixels(field.Width(), field.Height());
    for (size_t i = 0; i < uncovered.size(); ++i)
        field.SetPixel(uncovered[i].X, uncovered[i].Y, setup.Uncovered.size() == uncovered.size() ? setup.Uncovered[i] : clWhite);
    CB_moveMarktClick(); // at rest on the field when motion is off
    ShowPlainGraphs();
}

void TSimulation::ImagePaintMouseMove(int32_t x, int32_t y)
{
    motion_.MouseX = x;
    motion_.MouseY = y;
}

TAgent& TSimulation::CreateMarketAt(int32_t x, int32_t y)
{
    changed_ = true;
    return CreateMarket(markets_, x, y, random_);
}

void TSimulation::ImagePaintClick()
{
    if (!CanCreateMarket()) return;
    CreateMarketAt(motion_.MouseX, motion_.MouseY);
    DrawMarkets(markets_, PictureForPainting().Canvas);
}

// No market is left: the graphs show their plain pictures until one is created again.
void TSimulation::B_delMarktClick()
{
    markets_.Clear();
    ShowPlainGraphs();
    changed_ = true;
}

void TSimulation::Button2MouseUp()
{
    motion_.AttractSign = -motion_.AttractSign;
    changed_ = true;
}

bool TSimulation::SetPosition(TScrollBarId bar, int32_t position)
{
    const TScrollBarDesign& design = Design(bar);
    position = std::clamp(position, design.Min, design.Max);
    int32_t& current = controls_.Positions[static_cast<size_t>(bar)];
    if (position == current) return false;
    current = position;
    changed_ = true;
    switch (bar) {
    case TScrollBarId::ScrollBar1: ScrollBar1Change(); break;
    case TScrollBarId::SB_BetrGr: SB_BetrGrChange(); break;
    case TScrollBarId::SB_TransKostAbh: SB_TransKostAbhChange(); break;
    case TScrollBarId::SB_KundSens: SB_KundSensChange(); break;
    case TScrollBarId::SB_Gewinn: SB_GewinnChange(); break;
    case TScrollBarId::Sb_MaxPr: // mp and vpt are read by every frame
    case TScrollBarId::Sb_PreisAb: break;
    }
    return true;
}

void TSimulation::ScrollBar1Change() { motion_.MouseRadius = Position(TScrollBarId::ScrollBar1); }
void TSimulation::SB_BetrGrChange() { grid_.ApplyBetrGr(Position(TScrollBarId::SB_BetrGr)); }
void TSimulation::SB_TransKostAbhChange() { grid_.ApplyTransKostAbh(Position(TScrollBarId::SB_TransKostAbh)); }
void TSimulation::SB_KundSensChange() { grid_.ApplyKundSens(Position(TScrollBarId::SB_KundSens)); }
void TSimulation::SB_GewinnChange() { grid_.ApplyGewinn(Position(TScrollBarId::SB_Gewinn)); }

void TSimulation::SetTicked(TCheckBoxId box, bool ticked)
{
    bool& current = controls_.Ticked[static_cast<size_t>(box)];
    if (current == ticked) return;
    current = ticked;
    changed_ = true;
    switch (box) {
    case TCheckBoxId::cb_bidPrice:
    case TCheckBoxId::cb_nutzSto: cb_bidPriceClick(); break;
    case TCheckBoxId::CB_ProdKost: CB_ProdKostClick(); break;
    case TCheckBoxId::cb_Umsatz: cb_UmsatzClick(); break;
    case TCheckBoxId::CB_moveMarkt: CB_moveMarktClick(); break;
    case TCheckBoxId::CB_Distanz:
    case TCheckBoxId::cb_showG: break;
    }
}

// The display boxes untick each other; a change made here runs the other box's
// handler at once, so one click runs a whole chain.
void TSimulation::cb_bidPriceClick()
{
    SetTicked(TCheckBoxId::CB_ProdKost, false);
    SetTicked(TCheckBoxId::cb_Umsatz, false);
}

void TSimulation::CB_ProdKostClick()
{
    SetTicked(TCheckBoxId::cb_bidPrice, false);
    SetTicked(TCheckBoxId::cb_Umsatz, false);
}

void TSimulation::cb_UmsatzClick()
{
    SetTicked(TCheckBoxId::cb_bidPrice, false);
    SetTicked(TCheckBoxId::CB_ProdKost, false);
}

// Markets come to rest where motion leaves them, but never outside the
// drawing area: one that the last step carried off is brought back.
void TSimulation::CB_moveMarktClick()
{
    if (!Ticked(TCheckBoxId::CB_moveMarkt)) SettleMarkets(markets_, motion_, area_.Width, area_.Height);
}

} // namespace model
