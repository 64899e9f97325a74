// The graphs' background pictures as the window reads them: from the files in
// the working directory, looked at before every frame that draws curves, and
// handed to the simulation whenever one has changed. Until a file has loaded,
// the pictures the program carries, in the window's language.
//
// A file that holds the program's own German picture, as the working directory
// the launcher and tools/run.sh choose does, stands for the carried picture in
// the window's language: the English window shows English words there. Any
// other picture is the user's own and is shown as it is, in either language.
#pragma once

#include "graphpicture.h"
#include "graphs.h"
#include "simulation.h"

#include <QString>

#include <array>
#include <memory>

class TGraphFiles {
public:
    // The files' names, in the order of the graphs.
    static constexpr std::array<const char*, model::GraphCount> Names{"Graph.bmp", "Graph2.bmp", "Graph3.bmp"};

    // Hands the carried pictures to the simulation.
    explicit TGraphFiles(model::TSimulation& simulation);

    // Reads the files (each only when it changed) and hands a new picture over.
    void Refresh(TGraphPicture::TClock::time_point now);

    // While a file keeps failing: the reason, in words that name it; empty otherwise.
    const QString& Problem(size_t graph) const { return pictures_[graph]->Problem(); }

private:
    void Hand(size_t graph);

    model::TSimulation& simulation_;
    std::array<std::unique_ptr<TGraphPicture>, model::GraphCount> pictures_;
    // The carried pictures in the window's language, and where that is not
    // German, the German ones that stand for them.
    std::array<std::unique_ptr<model::TBitmap>, model::GraphCount> carried_, designed_;
    std::array<int, model::GraphCount> handed_{}; // the generation the simulation has
};
