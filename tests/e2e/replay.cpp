/*
 * Runs the model without the program to get the pictures the window should show. Construction
 * loads the three graph BMPs from the resources directory and gives them to the simulation. Each
 * Frame advances the simulation and redraws the graph surfaces. Click moves the pointer before
 * clicking, and Shown gives the current picture or a white field.
 */
#include "replay.h"

#include "bmp.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace e2e {

namespace {

// A graph picture as the program reads it, with the model's reader.
std::unique_ptr<model::TBitmap> ReadPicture(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A missing picture or one the decoder rejects throws, with the problem's untranslated text
    // and the path.
    if (!file) throw std::runtime_error("cannot open the picture " + path);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto decoded = model::DecodeBmp(bytes.data(), bytes.size());
    if (!decoded) throw std::runtime_error(model::ProblemText(decoded.Problem(), model::Untranslated, path));
    return std::move(*decoded);
}

} // namespace

TModelReplay::TModelReplay(std::string resourcesDirectory)
    : resources_(std::move(resourcesDirectory)), blank_(FieldWidth, FieldHeight, model::clWhite)
{
    const auto pictures = LoadGraphPictures();
    for (size_t i = 0; i < pictures.size(); ++i) simulation_.SetGraphPicture(i, pictures[i].get());
    ShowGraphPictures();
}

std::array<std::unique_ptr<model::TBitmap>, 3> TModelReplay::LoadGraphPictures() const
{
    // Graph.bmp, Graph2.bmp and Graph3.bmp fill the three entries in that order.
    return {ReadPicture(resources_ + "/Graph.bmp"), ReadPicture(resources_ + "/Graph2.bmp"),
            ReadPicture(resources_ + "/Graph3.bmp")};
}

// What the graphs show, on the window's background where their controls are larger.
void TModelReplay::ShowGraphPictures()
{
    for (size_t i = 0; i < graphs_.size(); ++i) {
        // Each graph surface has the control's size and the window's background. The simulation's
        // picture is copied over it, so any area the picture does not cover keeps the background.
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
    // The move comes first so the click lands at (x, y).
    simulation_.ImagePaintMouseMove(x, y);
    simulation_.ImagePaintClick();
}

const model::TSurface& TModelReplay::Shown() const
{
    // Before the simulation has a picture, a white field of the field's size stands for the empty
    // drawing area.
    return simulation_.Picture() ? simulation_.Picture()->Surface : blank_;
}

} // namespace e2e
