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

// What a command changed, so that each front end shows again just that; the
// drawing area follows with the next frame, which the front end wakes for.
enum class TChange : uint8_t {
    Pause = 1 << 0,        // paused or running, and whether a single step can be asked for
    Positions = 1 << 1,    // the scroll bars' positions, and so their labels
    Ticks = 1 << 2,        // the check boxes
    Markets = 1 << 3,      // the markets: their count, the field's description, the graphs
    Measurements = 1 << 4, // the rows of the Messreihe
    View = 1 << 5,         // the view options: the "Ansicht"'s ticks and the legend
    Field = 1 << 6,        // the field's next frame differs
};
inline constexpr uint8_t AllChanges = (1 << 7) - 1;

class TChanges {
public:
    constexpr TChanges() = default;
    constexpr TChanges(TChange change) : bits_(static_cast<uint8_t>(change)) {}
    // Everything: a whole new session.
    static constexpr TChanges All() { return TChanges(AllChanges); }
    constexpr bool Has(TChange change) const { return (bits_ & static_cast<uint8_t>(change)) != 0; }
    constexpr uint8_t Bits() const { return bits_; }
    friend constexpr TChanges operator|(TChanges a, TChanges b) { return TChanges(static_cast<uint8_t>(a.bits_ | b.bits_)); }

private:
    constexpr explicit TChanges(uint8_t bits) : bits_(bits) {}
    uint8_t bits_ = 0;
};
constexpr TChanges operator|(TChange a, TChange b) { return TChanges(a) | TChanges(b); }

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
    // A button, check box or key of the control table, or an entry of the
    // action table; what it changed.
    TChanges Run(TCommand command);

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
    // The setup and the measurements, as a setup file keeps them, with the
    // frame rate where it is not the start's and the worksheet's task.
    TSituation Situation() const;

    // "Tempo", as the front end paces the frames (0 unpaced): a setup keeps it.
    void SetFrameRate(int32_t rate) { frameRate_ = rate; }
    int32_t FrameRate() const { return frameRate_; }
    // The teacher's task text on the worksheet: a setup keeps it.
    void SetWorksheetTask(std::string task) { worksheetTask_ = std::move(task); }
    const std::string& WorksheetTask() const { return worksheetTask_; }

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
    int32_t frameRate_ = DefaultFrameRate;
    std::string worksheetTask_;
};

} // namespace model
