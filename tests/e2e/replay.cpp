#include "replay.h"

#include "bmp.h"
#include "graphs.h"
#include "render.h"

namespace e2e {

TModelReplay::TModelReplay(std::string resourcesDirectory) : resources_(std::move(resourcesDirectory))
{
    model::Randomizer().SetState(0); // the generator's state at start
    field_ = model::CreateFieldBitmap(FieldWidth, FieldHeight);
    grid_.SizeFrom(FieldWidth, FieldHeight);
    grid_.BuildGrid(field_->Canvas, model::TUseParams{});
    // Before the first frame the drawing area has no picture; the first frame presents one.
    shown_ = model::TSurface(FieldWidth, FieldHeight, model::clWhite);
    ShowGraphPictures(LoadGraphPictures());
}

std::array<std::unique_ptr<model::TBitmap>, 3> TModelReplay::LoadGraphPictures() const
{
    return {ReadBmp24(resources_ + "/Graph.bmp"), ReadBmp24(resources_ + "/Graph2.bmp"),
            ReadBmp24(resources_ + "/Graph3.bmp")};
}

void TModelReplay::ShowGraphPictures(std::array<std::unique_ptr<model::TBitmap>, 3> pictures)
{
    for (size_t i = 0; i < graphs_.size(); ++i) {
        graphs_[i] = model::TSurface(GraphSizes[i].X, GraphSizes[i].Y, WindowBackground);
        model::CopyRect(pictures[i]->Surface, graphs_[i], pictures[i]->Surface.Width(), pictures[i]->Surface.Height());
    }
}

void TModelReplay::Frame()
{
    model::UpdateCells(field_->Canvas, field_->Surface, grid_, markets_, model::TFrameControls{});
    model::DrawMarkets(markets_, field_->Canvas);
    if (!markets_.Empty()) {
        auto pictures = LoadGraphPictures();
        model::DrawGraphCurves(grid_, markets_[0], {pictures[0].get(), GraphSizes[0].Y},
                               {pictures[1].get(), GraphSizes[1].Y}, {pictures[2].get(), GraphSizes[2].Y},
                               /*showG=*/false, field_->Canvas);
        ShowGraphPictures(std::move(pictures));
    }
    shown_ = field_->Surface;
}

void TModelReplay::Click(int32_t x, int32_t y)
{
    model::CreateMarket(markets_, x, y);
    model::TCanvas canvas(shown_);
    model::DrawMarkets(markets_, canvas);
}

} // namespace e2e
