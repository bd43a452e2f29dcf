// The human player's turn: up to three rolls with holds between them, then the choice of an open
// line with a preview of its score, and the confirmation. The "Roll Dice" button also serves the
// roll-off that decides who starts.

#include "game/calc_score.h"
#include "game/game.h"

#include <algorithm>

namespace quintabble {

namespace {
const char* const kRollNames[] = {"", "YOUR FIRST DICE ROLL", "YOUR SECOND DICE ROLL", "YOUR THIRD DICE ROLL"};
const char* const kChooseLine = "CLICK BUTTON BESIDE SELECTED SCORE LINE";
} // namespace

Task<> Game::MyTurn() {
    GameScreenModel& m = m_model;
    GameState& s = m_state;
    // A continued game may stand inside this turn: waiting for a roll, or for the line. The state
    // stands there already; the message lines are made again.
    const std::optional<GameState> from = takeResume(Side::Me);
    const bool choosing = from && from->point == GamePoint::PlayerChoose;
    coach::TurnRecord* turn = nullptr;
    s.turn = Side::Me;
    if (!from) {
        PlaySound(sounds::chimes);
        m.Message[1] = "*****    YOUR  TURN    *****";
        m.Message[2] = m.Message[3] = m.Message[4] = "";
        s.held = {};
        turn = beginTurn(s.record.user, s.user);
    } else {
        // The message lines as the turn left them at that point.
        const int roll = from->rollCount;
        m.Message[1] =
            !choosing && roll == 1 ? "*****    YOUR  TURN    *****" : kRollNames[std::min(roll - !choosing, 3)];
        if (m_keepRecord && !s.record.user.empty()) turn = &s.record.user.back();
    }

    for (s.rollCount = from ? from->rollCount : 1; !choosing && s.rollCount <= 3; ++s.rollCount) {
        showTurn();
        if (s.rollCount > 1) {
            for (int d = 1; d <= kDice; ++d) m.Hold[d].visible = true;
            m.Message[2] = "USE BUTTONS TO HOLD DICE AND CANCEL HOLD";
            m.Message[3] = "WHEN FINISHED - ";
        }
        m.RollDice.visible = true;
        m.giveFocus(GameFocus::RollDice);
        m.Message[4] = "CLICK BELOW TO ROLL DICE";
        m.RollClicked = false;
        keep(GamePoint::PlayerRoll);
        co_await m_scheduler.until([this] { return m_model.RollClicked; });
        // The markers are as they stood at the press: the hold buttons went with it.
        if (s.rollCount > 1) recordHold(turn);
        if (heldCount() == kDice) break; // the user has finished rolling
        recordRoll(turn);
    }

    // The column as it stands, which every preview starts from: the state keeps it until the
    // choice is confirmed.
    s.held = {};
    if (!choosing) s.line = 0;
    showTurn();
    for (int d = 1; d <= kDice; ++d) m.Hold[d].visible = false;
    m.UserCard = s.user;
    for (const int r : kScorableLines) {
        m.Choice[r].checked = false;
        m.Choice[r].visible = isOpen(s.user, r);
    }
    m.Message[3] = kChooseLine;
    m.Message[4] = "";
    m.giveFocus(GameFocus::Lines);
    m_choosing = true;

    // A line shown before the game was left is shown again, with its score.
    if (s.line != 0) {
        m.Choice[s.line].checked = true;
        CalcScore(m);
    }
    keep(GamePoint::PlayerChoose);
    co_await m_scheduler.until([this] { return m_state.line != 0; });
    if (m.Message[3] == kChooseLine) m.Message[3] = ""; // a bonus text from the preview stays

    m.SelectionConfirmed = false;
    m.setRollButtonRole(RollButtonRole::ConfirmSelection);
    m.RollDice.visible = true;
    co_await m_scheduler.until([this] { return m_model.SelectionConfirmed; });
    m_choosing = false;
    // The last preview stands: the column CalcScore wrote for it is the player's column now.
    s.user = m.CardWork;
    endTurn(turn, s.line, s.user);
    keepNextTurn();

    if (m.LineScore == 0) PlaySound(sounds::stupidlaugh);
    if (m.LineScore == 50 || m.ExtraBonus == 100) {
        PlaySound(sounds::tada);
        co_await pause(0.5);
    }
    co_await pause(1.0);
    for (const int r : kScorableLines) m.Choice[r].visible = false;
}

Task<> Game::RollDiceHandler() {
    GameScreenModel& m = m_model;
    if (!m.rollButtonConfirms()) {
        m.RollClicked = true;
        m.RollDice.visible = false;
        for (int d = 1; d <= kDice; ++d) m.Hold[d].visible = false;
        m.giveFocus(GameFocus::Dice); // the focus waits on the dice while they roll
        if (m.rollOffUnderway()) {
            co_await RollOneDie(1); // the roll-off: die 1 alone
        } else {
            m.Message[2] = m.Message[3] = m.Message[4] = "";
            if (m_state.rollCount >= 1 && m_state.rollCount <= 3) m.Message[1] = kRollNames[m_state.rollCount];
            co_await ShakeAndRoll();
            if (m_tumbles.first != 0) tell(News::Rolled); // with every die held nothing was rolled
        }
    } else {
        m.SelectionConfirmed = true;
        m.setRollButtonRole(RollButtonRole::RollDice);
        m.RollDice.visible = false;
        m.giveFocus(GameFocus::Dice); // the turn is over: no key may change the confirmed line
    }
}

} // namespace quintabble
