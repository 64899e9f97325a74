// One user's session over a simulation: the commands that the buttons, keys and
// menus of every front end call, named for what happens, with the pause and the
// keyboard's cross-hair over the drawing area. The front ends turn input into
// these calls and show the result; they decide nothing of their own.
#pragma once

#include "controltable.h"
#include "measurements.h"
#include "setupcodec.h"
#include "simulation.h"

#include <cstdint>
#include <string>

namespace model {

// What a command to place a market came to.
enum class TPlaced { Placed, Full };

// What a command to record a measurement came to.
enum class TRecorded { Recorded, Full };

// What the front ends say when a market is refused because the session holds
// the most markets a setup may hold.
std::string MarketsFullText(const TTranslate& wording);
// The same for a measurement beyond the most a setup may hold.
std::string MeasurementsFullText(const TTranslate& wording);

class TSession {
public:
    explicit TSession(TDrawingArea area = {});

    TSimulation& Simulation() { return simulation_; }
    const TSimulation& Simulation() const { return simulation_; }

    // "Pause": stops the frames, or lets them run again.
    void TogglePause();
    bool Paused() const { return paused_; }
    // "Einzelschritt": exactly one frame while paused; nothing while running.
    void Step();
    // Motion on or off, as a click on "Märkte bewegen".
    void ToggleMotion();
    // "Märkte löschen".
    void ClearMarkets();
    // "Attract/Repel".
    void ReverseAttraction();
    // The seven scroll bars of the model back to their designed positions, as
    // if moved there.
    void ResetParameters();
    // What the field shows (the "Ansicht"'s displays).
    void ShowField(TFieldView view);
    // A button, check box or key of the control table, or an entry of the action table.
    void Run(TCommand command);

    // The pointer over the drawing area, in its own pixels, and a click there.
    void MovePointer(int32_t x, int32_t y);
    TPlaced PlaceMarket();

    // The keyboard's cross-hair: starts in the middle of the drawing area and
    // stays on it; each move takes the pointer along.
    TPoint CrossHair() const { return crossHair_; }
    // Whether it moved.
    bool MoveCrossHair(int32_t dx, int32_t dy);
    TPlaced PlaceMarketAtCrossHair();

    // A scroll bar or check box of the simulation, as the user sets it.
    bool SetPosition(TScrollBarId bar, int32_t position) { return simulation_.SetPosition(bar, position); }
    void SetTicked(TCheckBoxId box, bool ticked) { simulation_.SetTicked(box, ticked); }
    // A saved situation back, exactly; the pause stays as it is. A setup alone
    // keeps the measurements.
    void Open(const TSetup& setup) { simulation_.Open(setup); }
    void Open(const TSituation& situation);
    // The setup and the measurements, as a setup file keeps them.
    TSituation Situation() const { return {simulation_.Setup(), measurements_}; }

    // "Messwert aufnehmen": the settings of the last frame and the figures of
    // the field it left, as a new row of the Messreihe.
    TRecorded RecordMeasurement();
    const TMeasurements& Measurements() const { return measurements_; }
    // Removes the rows [first, first + count).
    void DeleteMeasurements(size_t first, size_t count);

    // The frame cycle: whether a frame is due (running, or a single step asked
    // for), and whether it can paint anything new.
    bool FrameDue() const { return !paused_ || stepAsked_; }
    bool FrameNeeded() const { return FrameDue() && (stepAsked_ || simulation_.NextFrameCanDiffer()); }
    // One frame, which ends a single step.
    void Frame();

private:
    TSimulation simulation_;
    bool paused_ = false;
    bool stepAsked_ = false;
    TPoint crossHair_;
    TControls frameControls_ = TControls::Designed(); // those of the last frame
    TMeasurements measurements_;
};

} // namespace model
