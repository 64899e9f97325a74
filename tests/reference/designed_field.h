// The designed field as start-up leaves it (825 x 530 pixels, 138 x 88 cells, the
// designed parameters and wrap rectangle), for tests and benchmarks that run
// frames without the window.
#pragma once

#include "agenten.h"
#include "canvas.h"
#include "graphs.h"
#include "grid.h"
#include "render.h"

#include <memory>

namespace reference {

struct TDesignedField {
    std::unique_ptr<model::TBitmap> Field = model::CreateFieldBitmap(825, 530);
    model::TGrid Grid;
    model::TMarketList Markets;
    model::TMotion Motion{400, 300, 60, 1, 3, 6, 820, 525};
    model::TFrameControls Controls;
    model::TBitmap Graphs[3] = {{130, 100}, {130, 100}, {130, 100}};

    TDesignedField()
    {
        Grid.SizeFrom(825, 530);
        Grid.BuildGrid(Field->Canvas, model::TUseParams{});
    }

    // Markets placed inside the field by the program's own generator.
    void AddMarkets(int count)
    {
        for (int i = 0; i < count; ++i) {
            const int32_t x = model::Randomizer().Draw(825);
            const int32_t y = model::Randomizer().Draw(530);
            model::CreateMarket(Markets, x, y);
        }
    }

    // What a frame does after the cells: the markets, and the curves and the
    // marker line when there is a market.
    void FinishFrame(bool showG)
    {
        model::DrawMarkets(Markets, Field->Canvas);
        if (Markets.Empty()) return;
        model::DrawGraphCurves(Grid, Markets[0], {&Graphs[0], 108}, {&Graphs[1], 104}, {&Graphs[2], 104}, showG,
                               Field->Canvas);
    }
};

} // namespace reference
