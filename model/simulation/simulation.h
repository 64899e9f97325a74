// The land-use simulation as every front end drives it: the state of the model
// (grid, markets, motion, controls, random generator, field bitmap and the
// drawing area's picture), the actions of the controls, and one frame in its
// designed order.
#pragma once

#include "agenten.h"
#include "canvas.h"
#include "composer.h"
#include "controls.h"
#include "graphs.h"
#include "grid.h"
#include "render.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace model {

// The drawing area's place inside its group box and its size, as laid out.
struct TDrawingArea {
    int32_t Left = 8;
    int32_t Top = 11;
    int32_t Width = 825;
    int32_t Height = 530;
};

// Markets wrap inside a rectangle this far within the drawing area's place and size.
inline constexpr int32_t WrapMargin = 5;

// The wrap rectangle of a drawing area.
TMotion WrapRectangle(const TDrawingArea& area);

// The most markets a session holds: as many as a setup may hold.
inline constexpr int32_t MaxMarkets = 100'000;

// A market as a setup keeps it.
struct TMarketState {
    int32_t X = 0, Y = 0;
    double StepX = 0, StepY = 0;
    int32_t Kind = 0;
    TColor FillColor = clBlack; // the colour of its next painting
    bool operator==(const TMarketState&) const = default;
};

// Everything of a session that the next frames depend on: all but the pixels
// of the field that the next frame paints anew.
struct TSetup {
    TControls Controls = TControls::Designed();
    std::vector<TMarketState> Markets;
    uint32_t RandomState = 0;
    int32_t AttractSign = 1;
    int32_t MouseX = 0, MouseY = 0;
    // The colours of the pixels no frame repaints (UncoveredPixels), which
    // keep what markets once painted there; empty while all are white, as at start.
    std::vector<TColor> Uncovered;
    // Options beside the designed program.
    TViewOptions View;
    bool CalmMotion = false;
    bool operator==(const TSetup&) const = default;
};

// The per-frame sweep over the cells. The composer's by default; the literal
// cell-by-cell sweep can stand in for it, to compare the two.
using TCellSweep = void (*)(TCanvas& canvas, const TSurface& fieldBitmap, TGrid& grid, const TMarketList& markets,
                            const TFrameControls& controls);

class TSimulation {
public:
    // Start-up: the grid sized from the drawing area and built on a fresh field
    // bitmap with the designed controls, no market, the generator at state 0.
    explicit TSimulation(TDrawingArea area = {});
    // Releases the markets from the last to the first, then the cells, then the bitmaps.
    ~TSimulation();
    TSimulation(const TSimulation&) = delete;
    TSimulation& operator=(const TSimulation&) = delete;

    // The pointer over the drawing area, in its own pixels.
    void ImagePaintMouseMove(int32_t x, int32_t y);
    // A click into the drawing area: a market at the pointer, and every market
    // painted at once onto the drawing area's picture. Nothing while the
    // session holds the most markets it may.
    void ImagePaintClick();
    bool CanCreateMarket() const { return markets_.Count() < MaxMarkets; }
    // "Märkte löschen".
    void B_delMarktClick();
    // "Attract/Repel", on the release of any mouse button.
    void Button2MouseUp();

    // A scroll bar moved: the position is held to the bar's range and, when it
    // changed, the bar's change handler runs. Whether the position changed.
    bool SetPosition(TScrollBarId bar, int32_t position);
    // A check box set from code or by the user: when its state changes, its
    // click handler runs at once, and with it the chain of the display boxes.
    void SetTicked(TCheckBoxId box, bool ticked);

    // One frame: motion, the cells, the markets, and with a market the graph
    // curves over the graphs' pictures and the marker line; then the field is
    // presented in the drawing area's picture.
    void Frame();
    // Whether the next frame can paint anything else than the last one did:
    // something has changed since, or markets move.
    bool NextFrameCanDiffer() const;

    // The background picture of a graph (copied; null: none). The graph shows
    // it without curves until a frame with a market draws them.
    void SetGraphPicture(size_t graph, const TBitmap* picture);
    // What a graph shows now: its picture, with the curves of the last frame
    // that had a market; null while it has no picture.
    const TBitmap* GraphPicture(size_t graph) const { return graphShown_[graph].get(); }

    // A market added as if clicked at (x, y), without painting it: for setting
    // up many markets at once.
    TAgent& CreateMarketAt(int32_t x, int32_t y);
    // Every control set at once, as loading the layout sets them: no click
    // handler runs; the cells' parameters and the mouse radius follow.
    void SetControls(const TControls& controls);
    // The state a setup keeps, and the session put into such a state.
    TSetup Setup() const;
    void Open(const TSetup& setup);
    // The options beside the designed program: further displays and the colour
    // of the usable sites, and calm motion.
    void SetViewOptions(const TViewOptions& options);
    const TViewOptions& ViewOptions() const { return view_; }
    void SetCalmMotion(bool calm);
    bool CalmMotion() const { return motion_.Calm; }
    // Replaces the cell sweep of the frames (nullptr: the composer).
    void SetCellSweep(TCellSweep sweep) { sweep_ = sweep; }

    const TDrawingArea& Area() const { return area_; }
    const TControls& Controls() const { return controls_; }
    int32_t Position(TScrollBarId bar) const { return controls_.Position(bar); }
    bool Ticked(TCheckBoxId box) const { return controls_.IsTicked(box); }
    const TMarketList& Markets() const { return markets_; }
    const TGrid& Grid() const { return grid_; }
    const TMotion& Motion() const { return motion_; }
    TRandom& Random() { return random_; }
    const TRandom& Random() const { return random_; }
    const TBitmap& FieldBitmap() const { return *fieldBitmap_; }
    // The drawing area's picture as it shows now; null until the first frame or
    // click paints on it. After a frame it is the field bitmap itself, which the
    // frame copies in whole; a click paints on a copy of its own.
    const TBitmap* Picture() const { return pictureIsField_ ? fieldBitmap_.get() : picture_.get(); }
    long long FrameCount() const { return frameCount_; }

    // What one frame reads of the controls.
    TFrameControls FrameControls() const;

private:
    TBitmap& PictureForPainting();
    void ShowPlainGraphs();

    // Change handlers of the scroll bars.
    void ScrollBar1Change();
    void SB_BetrGrChange();
    void SB_TransKostAbhChange();
    void SB_KundSensChange();
    void SB_GewinnChange();
    // Click handlers of the check boxes.
    void cb_bidPriceClick();
    void CB_ProdKostClick();
    void cb_UmsatzClick();
    void CB_moveMarktClick();

    TDrawingArea area_;
    TControls controls_ = TControls::Designed();
    TRandom random_;
    TGrid grid_;
    TMarketList markets_;
    TMotion motion_;
    std::unique_ptr<TBitmap> fieldBitmap_;
    std::unique_ptr<TBitmap> picture_;
    bool pictureIsField_ = false;
    TFieldComposer composer_;
    TCellSweep sweep_ = nullptr;
    long long frameCount_ = 0;
    bool changed_ = true; // since the last frame
    TViewOptions view_;
    std::array<std::unique_ptr<TBitmap>, GraphCount> graphPlain_, graphShown_;
};

} // namespace model
