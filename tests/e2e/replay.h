// What the program shows, replayed through the model library: the drawing area
// and the graph controls after the same clicks, with every control as designed
// ("Märkte bewegen" unticked, so no market moves).
#pragma once

#include "agenten.h"
#include "canvas.h"
#include "grid.h"

#include <array>
#include <memory>
#include <string>

namespace e2e {

inline constexpr int32_t FieldWidth = 825;
inline constexpr int32_t FieldHeight = 530;
// The graph controls' sizes; the pictures are shown 1:1 at their top-left corner
// and the window's background elsewhere, which start-up makes black.
inline constexpr std::array<model::TPoint, 3> GraphSizes{{{132, 108}, {132, 104}, {132, 104}}};
inline constexpr model::TColor WindowBackground = model::clBlack;

class TModelReplay {
public:
    // The state after start-up: the field as the window creates it, no market,
    // the graph controls showing the pictures without curves.
    explicit TModelReplay(std::string resourcesDirectory);

    // One frame: cells and markets on the field, the graph pictures loaded
    // afresh with their curves when there is a market, the field presented.
    void Frame();
    // A click on the drawing area: a new market at the pointer, and all markets
    // painted straight onto the presented picture.
    void Click(int32_t x, int32_t y);
    // "Kundensensibilität vkund" moved to this position.
    void SetKundSens(int32_t position) { grid_.ApplyKundSens(position); }

    // The drawing area as it shows now.
    const model::TSurface& Shown() const { return shown_; }
    // The graph control i (0..2) as it shows now.
    const model::TSurface& Graph(size_t i) const { return graphs_[i]; }
    int32_t MarketCount() const { return markets_.Count(); }
    const model::TMarketList& Markets() const { return markets_; }

private:
    void ShowGraphPictures(std::array<std::unique_ptr<model::TBitmap>, 3> pictures);
    std::array<std::unique_ptr<model::TBitmap>, 3> LoadGraphPictures() const;

    std::string resources_;
    std::unique_ptr<model::TBitmap> field_;
    model::TGrid grid_;
    model::TMarketList markets_;
    model::TSurface shown_;
    std::array<model::TSurface, 3> graphs_;
};

} // namespace e2e
