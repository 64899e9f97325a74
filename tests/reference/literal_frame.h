// The frame as the cell-by-cell sweep: every cell's own update, colour and Draw,
// in row order, each market measured from each cell. The program's composer must
// give exactly this; the tests and the benchmarks compare against it.
#pragma once

#include "agenten.h"
#include "canvas.h"
#include "grid.h"
#include "render.h"

namespace reference {

void LiteralUpdateCells(model::TCanvas& canvas, const model::TSurface& fieldBitmap, model::TGrid& grid,
                        const model::TMarketList& markets, const model::TFrameControls& controls);

} // namespace reference
