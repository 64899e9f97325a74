/*
 * Wraps a simulation with a pause flag, a pending step request and a keyboard cross-hair. Run
 * dispatches each command to a member. Most of these forward to the simulation's own click and
 * mouse handlers. Placing a market at the cross-hair first moves the simulation's pointer there.
 * Frame does not read the pause flag: it clears any step request, then runs one simulation frame.
 */
#include "session.h"

#include <algorithm>

namespace model {

std::string MarketsFullText(const TTranslate& wording)
{
    // The wording is looked up first, then MaxMarkets is put in for %1.
    return FormatText(wording("TSession", QT_TRANSLATE_NOOP("TSession", "Es gibt schon %1 Märkte; mehr kann ein Setup nicht aufnehmen.")),
                      {NumberText(MaxMarkets)});
}

TSession::TSession(TDrawingArea area)
    : simulation_(area), crossHair_{area.Width / 2, area.Height / 2}
{
}

void TSession::TogglePause()
{
    paused_ = !paused_;
    // Toggling drops any step that was asked for before.
    stepAsked_ = false;
}

void TSession::Step()
{
    // A step request only counts while paused; otherwise it is ignored.
    if (paused_) stepAsked_ = true;
}

void TSession::ToggleMotion()
{
    // Reads the box from the simulation and writes back its opposite.
    SetTicked(TCheckBoxId::CB_moveMarkt, !simulation_.Ticked(TCheckBoxId::CB_moveMarkt));
}

void TSession::ClearMarkets() { simulation_.B_delMarktClick(); }

void TSession::ReverseAttraction() { simulation_.Button2MouseUp(); }

void TSession::ResetParameters()
{
    // Each scroll bar goes back to its design position, in index order.
    for (size_t i = 0; i < ScrollBarCount; ++i) SetPosition(static_cast<TScrollBarId>(i), ScrollBarDesigns[i].Position);
}

void TSession::Run(TCommand command)
{
    switch (command) {
    case TCommand::None: break;
    case TCommand::TogglePause: TogglePause(); break;
    case TCommand::Step: Step(); break;
    case TCommand::ClearMarkets: ClearMarkets(); break;
    case TCommand::ReverseAttraction: ReverseAttraction(); break;
    case TCommand::ToggleMotion: ToggleMotion(); break;
    case TCommand::ResetParameters: ResetParameters(); break;
    }
}

void TSession::MovePointer(int32_t x, int32_t y) { simulation_.ImagePaintMouseMove(x, y); }

TPlaced TSession::PlaceMarket()
{
    // When the simulation cannot take another market, nothing is clicked and the caller gets Full.
    if (!simulation_.CanCreateMarket()) return TPlaced::Full;
    simulation_.ImagePaintClick();
    return TPlaced::Placed;
}

bool TSession::MoveCrossHair(int32_t dx, int32_t dy)
{
    const TDrawingArea& area = simulation_.Area();
    const TPoint to{std::clamp<int32_t>(crossHair_.X + dx, 0, area.Width - 1),
                    std::clamp<int32_t>(crossHair_.Y + dy, 0, area.Height - 1)};
    // The target is clamped into 0..Width-1 and 0..Height-1. At X = 0 with dx = -5 it stays put,
    // so false is returned and the pointer is not moved.
    if (to == crossHair_) return false;
    crossHair_ = to;
    MovePointer(to.X, to.Y);
    return true;
}

TPlaced TSession::PlaceMarketAtCrossHair()
{
    // ImagePaintClick takes no coordinates, so the pointer has to be at the cross-hair before the
    // click.
    MovePointer(crossHair_.X, crossHair_.Y);
    return PlaceMarket();
}

void TSession::Frame()
{
    // The request is consumed by whichever frame runs next.
    stepAsked_ = false;
    simulation_.Frame();
}

} // namespace model
