/*
 * Carries out the session's commands on the simulation it owns. It also keeps the state the
 * simulation lacks: the pause, a pending single step, the keyboard cross-hair, the measurements,
 * the frame rate and the worksheet task. Run maps each TCommand to one method and reports the
 * TChanges the front ends show again. Frame ends a pending step and stores that frame's controls.
 * RecordMeasurement saves those controls with the field's figures, so a row holds the last frame's
 * settings, not later ones.
 */
#include "session.h"

#include <algorithm>

namespace model {

std::string MarketsFullText(const TTranslate& wording)
{
    // The count comes from MaxMarkets, so the message names the same limit that PlaceMarket
    // refuses at.
    return FormatText(wording("TSession", QT_TRANSLATE_NOOP("TSession", "Es gibt schon %1 Märkte; mehr kann ein Setup nicht aufnehmen.")),
                      {NumberText(MaxMarkets)});
}

std::string MeasurementsFullText(const TTranslate& wording)
{
    return FormatText(wording("TSession", QT_TRANSLATE_NOOP("TSession", "Die Messreihe hat schon %1 Zeilen; mehr kann ein Setup nicht aufnehmen.")),
                      {NumberText(double(MaxMeasurements))});
}

TSession::TSession(TDrawingArea area)
    : simulation_(area), crossHair_{area.Width / 2, area.Height / 2}
{
}

void TSession::TogglePause()
{
    paused_ = !paused_;
    // A pending step is dropped in both directions, so pausing again does not leave a step
    // waiting.
    stepAsked_ = false;
}

void TSession::Step()
{
    // While running, a step is ignored; the flag is set only while paused and cleared by the next
    // Frame.
    if (paused_) stepAsked_ = true;
}

void TSession::ToggleMotion()
{
    // This reads the current tick and sets the opposite through SetTicked, the same path as the
    // user ticking the box.
    SetTicked(TCheckBoxId::CB_moveMarkt, !simulation_.Ticked(TCheckBoxId::CB_moveMarkt));
}

void TSession::ClearMarkets() { simulation_.B_delMarktClick(); }

void TSession::ReverseAttraction() { simulation_.Button2MouseUp(); }

void TSession::ResetParameters()
{
    // Each bar goes through SetPosition, so every reset acts as a user's move; the bar ids are the
    // indices 0 to ScrollBarCount − 1 of ScrollBarDesigns.
    for (size_t i = 0; i < ScrollBarCount; ++i) SetPosition(static_cast<TScrollBarId>(i), ScrollBarDesigns[i].Position);
}

void TSession::ShowField(TFieldView view)
{
    // Only the view changes; the other view options are kept.
    TViewOptions o = simulation_.ViewOptions();
    o.View = view;
    simulation_.SetViewOptions(o);
}

TChanges TSession::Run(TCommand command)
{
    using enum TChange;
    switch (command) {
    case TCommand::None: return {};
    case TCommand::TogglePause: TogglePause(); return Pause;
    // Field is reported even while running, where Step does nothing.
    case TCommand::Step: Step(); return Field;
    case TCommand::ClearMarkets: ClearMarkets(); return Markets | Field;
    case TCommand::ReverseAttraction: ReverseAttraction(); return Field;
    case TCommand::ToggleMotion: ToggleMotion(); return Ticks | Field;
    case TCommand::ResetParameters: ResetParameters(); return Positions | Ticks | Field;
    case TCommand::ShowDesigned: ShowField(TFieldView::Designed); return View | Field;
    case TCommand::ShowLandPrice: ShowField(TFieldView::LandPrice); return View | Field;
    case TCommand::ShowAffordable: ShowField(TFieldView::Affordable); return View | Field;
    case TCommand::ToggleContrastSites: {
        TViewOptions o = simulation_.ViewOptions();
        o.Sites = o.Sites == TSiteColour::Contrast ? TSiteColour::Yellow : TSiteColour::Contrast;
        simulation_.SetViewOptions(o);
        return View | Field;
    }
    case TCommand::ToggleCalmMotion: simulation_.SetCalmMotion(!simulation_.CalmMotion()); return View | Field;
    }
    // This is reached only for a value outside the enumerators, and it reports no change.
    return {};
}

void TSession::MovePointer(int32_t x, int32_t y) { simulation_.ImagePaintMouseMove(x, y); }

TPlaced TSession::PlaceMarket()
{
    // The limit is checked before the click so that the front end can show MarketsFullText; the
    // click places at the last pointer position.
    if (!simulation_.CanCreateMarket()) return TPlaced::Full;
    simulation_.ImagePaintClick();
    return TPlaced::Placed;
}

bool TSession::MoveCrossHair(int32_t dx, int32_t dy)
{
    const TDrawingArea& area = simulation_.Area();
    // The move is clamped to the area. From x = 0, a move of −5 stays at 0; that counts as no
    // move, and the pointer is left alone.
    const TPoint to{std::clamp<int32_t>(crossHair_.X + dx, 0, area.Width - 1),
                    std::clamp<int32_t>(crossHair_.Y + dy, 0, area.Height - 1)};
    if (to == crossHair_) return false;
    crossHair_ = to;
    MovePointer(to.X, to.Y);
    return true;
}

TPlaced TSession::PlaceMarketAtCrossHair()
{
    // The pointer is first put back on the cross-hair, since a mouse move may have taken it
    // elsewhere.
    MovePointer(crossHair_.X, crossHair_.Y);
    return PlaceMarket();
}

void TSession::Frame()
{
    stepAsked_ = false;
    simulation_.Frame();
    // This is taken after the frame, so a later measurement records the settings this frame was
    // computed with.
    frameControls_ = simulation_.Controls();
}

void TSession::Open(const TSituation& situation)
{
    simulation_.Open(situation.Setup);
    measurements_ = situation.Measurements;
    // A situation without a frame rate keeps the current one; the task is always replaced, even by
    // an empty one.
    if (situation.FrameRate) frameRate_ = *situation.FrameRate;
    worksheetTask_ = situation.WorksheetTask;
}

TSituation TSession::Situation() const
{
    TSituation situation;
    situation.Setup = simulation_.Setup();
    situation.Measurements = measurements_;
    // Only a rate other than DefaultFrameRate is written, so a setup at the start's tempo carries
    // none.
    if (frameRate_ != DefaultFrameRate) situation.FrameRate = frameRate_;
    situation.WorksheetTask = worksheetTask_;
    return situation;
}

TRecorded TSession::RecordMeasurement()
{
    if (measurements_.size() >= MaxMeasurements) return TRecorded::Full;
    measurements_.push_back({frameControls_, FieldFigures(simulation_)});
    return TRecorded::Recorded;
}

void TSession::DeleteMeasurements(size_t first, size_t count)
{
    // Both values are clamped: a first past the end deletes nothing, and a count running past the
    // end stops there. With 5 rows, (3, 10) removes rows 3 and 4.
    first = std::min(first, measurements_.size());
    count = std::min(count, measurements_.size() - first);
    const auto at = measurements_.begin() + static_cast<std::ptrdiff_t>(first);
    measurements_.erase(at, at + static_cast<std::ptrdiff_t>(count));
}

} // namespace model
