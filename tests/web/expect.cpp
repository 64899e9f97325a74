// What the desktop shows after a script of user actions: the desktop model
// (x87 extended precision) driven like the window drives it, with the graph
// pictures read by the window's own loader. The browser test replays the same
// script on the page and compares the pixels.
//
//   web_expect SCRIPT RESOURCES OUTDIR
//   web_expect --open FILE   prints what the desktop says of a setup file:
//                            "ok", or its message
//   web_expect --link FILE PAGE   prints the desktop's link to the situation
//                                 of a setup file, under a page address
//   web_expect --open-link FILE   prints what the desktop says of the link
//                                 that a file holds: "ok", or its message
//
// Script lines:  move X Y | click X Y | bar NAME POSITION | tick NAME 0|1 |
//                delete | attract | frames COUNT (run frames until the model
//                has run COUNT in all) | snapshot NAME | csv NAME | setup NAME |
//                record (a row of the Messreihe, as the session records it) |
//                unrecord ROW (deletes a row, from 0) | view NAME (the display:
//                designed, land-price, affordable) | reset (the scroll bars'
//                start values)
// A snapshot writes OUTDIR/NAME.rgba: the drawing area (825 × 530, all zero
// before anything is painted), then Graph1, Graph2 and Graph3 at their
// controls' sizes (132 × 108, 104, 104; black around the picture), RGBA.
// csv writes OUTDIR/NAME.cells.csv and OUTDIR/NAME.curves.csv, the exports;
// setup writes OUTDIR/NAME.json, the desktop's setup file of the session, its
// rows included; csv also writes OUTDIR/NAME.rows.csv, the rows as CSV.
#include "linkfile.h"
#include "pictureloader.h"
#include "setupfile.h"

#include "controls.h"
#include "export.h"
#include "figures.h"
#include "graphs.h"
#include "measurements.h"
#include "setupcodec.h"
#include "simulation.h"
#include "viewoptions.h"

#include <QString>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace {

model::TSituation Situation(const model::TSetup& setup, const model::TMeasurements& rows)
{
    model::TSituation situation;
    situation.Setup = setup;
    situation.Measurements = rows;
    return situation;
}

constexpr int32_t GraphWidth = 132;
const char* const GraphFiles[] = {"Graph.bmp", "Graph2.bmp", "Graph3.bmp"};

void AppendRgba(std::string& out, model::TColor c)
{
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>((c >> 8) & 0xFF);
    out += static_cast<char>((c >> 16) & 0xFF);
    out += static_cast<char>(0xFF);
}

[[noreturn]] void Fail(const std::string& what)
{
    std::cerr << "web_expect: " << what << '\n';
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--open") {
        try {
            OpenSetup(QString::fromLocal8Bit(argv[2]));
            std::cout << "ok\n";
        } catch (const TSetupFileError& e) {
            std::cout << e.what() << '\n';
        }
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--open-link") {
        std::ifstream file(argv[2], std::ios::binary);
        if (!file) Fail(std::string("cannot read ") + argv[2]);
        const std::string link{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        try {
            OpenSituationLink(QString::fromStdString(link));
            std::cout << "ok\n";
        } catch (const TSetupFileError& e) {
            std::cout << e.what() << '\n';
        }
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--link") {
        try {
            std::cout << SituationLink(OpenSituation(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3])).toStdString() << '\n';
        } catch (const TSetupFileError& e) {
            Fail(e.what());
        }
        return 0;
    }
    if (argc != 4) Fail("usage: web_expect SCRIPT RESOURCES OUTDIR");
    std::ifstream script(argv[1]);
    if (!script) Fail(std::string("cannot read ") + argv[1]);
    const std::string resources = argv[2], outDir = argv[3];

    model::TSimulation simulation;
    // The Messreihe as the session keeps it: each row the settings of the last frame and the field's figures.
    model::TControls frameControls = model::TControls::Designed();
    model::TMeasurements rows;
    for (size_t i = 0; i < model::GraphCount; ++i)
        simulation.SetGraphPicture(i, LoadPicture(QString::fromStdString(resources + "/" + GraphFiles[i])).get());
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::istringstream in(line);
        std::string action;
        if (!(in >> action)) continue;
        const auto bad = [&] { Fail("line " + std::to_string(number) + ": " + line); };
        if (action == "move" || action == "click") {
            int32_t x = 0, y = 0;
            if (!(in >> x >> y)) bad();
            simulation.ImagePaintMouseMove(x, y);
            if (action == "click") simulation.ImagePaintClick();
        } else if (action == "bar") {
            std::string name;
            int32_t position = 0;
            if (!(in >> name >> position)) bad();
            const auto bar = model::ScrollBarNamed(name);
            if (!bar) bad();
            simulation.SetPosition(*bar, position);
        } else if (action == "tick") {
            std::string name;
            int ticked = 0;
            if (!(in >> name >> ticked)) bad();
            const auto box = model::CheckBoxNamed(name);
            if (!box) bad();
            simulation.SetTicked(*box, ticked != 0);
        } else if (action == "delete") {
            simulation.B_delMarktClick();
        } else if (action == "attract") {
            simulation.Button2MouseUp();
        } else if (action == "frames") {
            long long count = 0;
            if (!(in >> count) || count < simulation.FrameCount()) bad();
            while (simulation.FrameCount() < count) {
                simulation.Frame();
                frameControls = simulation.Controls();
            }
        } else if (action == "snapshot") {
            std::string name;
            if (!(in >> name)) bad();
            std::string out;
            const model::TDrawingArea& area = simulation.Area();
            if (const model::TBitmap* picture = simulation.Picture()) {
                for (int32_t y = 0; y < area.Height; ++y)
                    for (int32_t x = 0; x < area.Width; ++x) AppendRgba(out, picture->Surface.Pixel(x, y));
            } else {
                out.append(static_cast<size_t>(area.Width) * static_cast<size_t>(area.Height) * 4, '\0');
            }
            for (size_t i = 0; i < model::GraphCount; ++i) {
                const model::TSurface& s = simulation.GraphPicture(i)->Surface;
                for (int32_t y = 0; y < model::GraphHeights[i]; ++y)
                    for (int32_t x = 0; x < GraphWidth; ++x)
                        AppendRgba(out, s.Contains(x, y) ? s.Pixel(x, y) : model::clBlack);
            }
            std::ofstream file(outDir + "/" + name + ".rgba", std::ios::binary);
            file.write(out.data(), static_cast<std::streamsize>(out.size()));
            if (!file) Fail("cannot write " + outDir + "/" + name + ".rgba");
        } else if (action == "csv") {
            std::string name;
            if (!(in >> name)) bad();
            std::ofstream(outDir + "/" + name + ".cells.csv", std::ios::binary) << model::CellsCsv(simulation);
            std::ofstream(outDir + "/" + name + ".curves.csv", std::ios::binary) << model::CurvesCsv(simulation);
            std::ofstream(outDir + "/" + name + ".rows.csv", std::ios::binary) << model::MeasurementsCsv(rows, model::TCsvStyle::Commas); // the page in German
        } else if (action == "setup") {
            std::string name;
            if (!(in >> name)) bad();
            std::ofstream(outDir + "/" + name + ".json", std::ios::binary) << model::WriteSituation(Situation(simulation.Setup(), rows));
        } else if (action == "record") {
            rows.push_back({frameControls, model::FieldFigures(simulation)});
        } else if (action == "unrecord") {
            size_t row = 0;
            if (!(in >> row) || row >= rows.size()) bad();
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
        } else if (action == "view") {
            std::string name;
            const auto view = (in >> name) ? model::FieldViewNamed(name) : std::nullopt;
            if (!view) bad();
            model::TViewOptions options = simulation.ViewOptions();
            options.View = *view;
            simulation.SetViewOptions(options);
        } else if (action == "reset") {
            for (size_t i = 0; i < model::ScrollBarCount; ++i)
                simulation.SetPosition(static_cast<model::TScrollBarId>(i), model::ScrollBarDesigns[i].Position);
        } else {
            bad();
        }
    }
    return 0;
}
