#include "replay.h"

#include "bmp.h"

namespace e2e {

TModelReplay::TModelReplay(std::string resourcesDirectory)
    : resources_(std::move(resourcesDirectory)), blank_(FieldWidth, FieldHeight, model::clWhite)
{
    const auto pictures = LoadGraphPictures();
    for (size_t i = 0; i < pictures.size(); ++i) simulation_.SetGraphPicture(i, pictures[i].get());
    ShowGraphPictures();
}

std::array<std::unique_ptr<model::TBitmap>, 3> TModelReplay::LoadGraphPictures() const
{
    return {ReadBmp24(resources_ + "/Graph.bmp"), ReadBmp24(resources_ + "/Graph2.bmp"),
            ReadBmp24(resources_ + "/Graph3.bmp")};
}

// What the graphs show, on the window's background where their controls are larger.
void TModelReplay::ShowGraphPictures()
{
    for (size_t i = 0; i < graphs_.size(); ++i) {
        graphs_[i] = model::TSurface(GraphSizes[i].X, GraphSizes[i].Y, WindowBackground);
        const model::TSurface& picture = simulation_.GraphPicture(i)->Surface;
        model::CopyRect(picture, graphs_[i], picture.Width(), picture.Height());
    }
}

void TModelReplay::Frame()
{
    simulation_.Frame();
    ShowGraphPictures();
}

void TModelReplay::Click(int32_t x, int32_t y)
{
    simulation_.ImagePaintMouseMove(x, y);
    simulation_.ImagePaintClick();
}

const model::TSurface& TModelReplay::Shown() const
{
    return simulation_.Picture() ? simulation_.Picture()->Surface : blank_;
}

} // namespace e2e
