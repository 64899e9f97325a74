// What the program shows, replayed through the model library: the drawing area
// and the graph controls after the same clicks, with every control as designed
// ("Märkte bewegen" unticked, so no market moves) unless changed here.
#pragma once

#include "canvas.h"
#include "simulation.h"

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
    void SetKundSens(int32_t position) { simulation_.SetPosition(model::TScrollBarId::SB_KundSens, position); }
    // "Märkte bewegen" ticked or unticked.
    void SetMoving(bool moving) { simulation_.SetTicked(model::TCheckBoxId::CB_moveMarkt, moving); }

    // The drawing area as it shows now.
    const model::TSurface& Shown() const;
    // The graph control i (0..2) as it shows now.
    const model::TSurface& Graph(size_t i) const { return graphs_[i]; }
    int32_t MarketCount() const { return simulation_.Markets().Count(); }
    const model::TMarketList& Markets() const { return simulation_.Markets(); }

private:
    void ShowGraphPictures();
    std::array<std::unique_ptr<model::TBitmap>, 3> LoadGraphPictures() const;

    std::string resources_;
    model::TSimulation simulation_;
    model::TSurface blank_; // before the first frame the drawing area has no picture
    std::array<model::TSurface, 3> graphs_;
};

} // namespace e2e
