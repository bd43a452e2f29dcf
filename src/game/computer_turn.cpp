// The computer's turn as a watcher sees it: three rolls at most, a still moment after each to
// size up the dice, the "HELD" markers of the dice it keeps, and at the end the one line it
// scores, pointed at with the arrow. What it keeps and what it scores are the computer's rules
// (computer/computer_rules.h); this is their pacing on the game screen.

#include "computer/computer_rules.h"
#include "game/calc_score.h"
#include "game/game.h"

namespace quintabble {

using namespace std::string_view_literals;

namespace {
constexpr std::string_view kRollMessages[] = {"", "FIRST DICE ROLL", "SECOND DICE ROLL", "THIRD DICE ROLL"};
} // namespace

Task<> Game::PCTurn() {
    GameScreenModel& m = m_model;
    GameState& s = m_state;

    // Start of the turn.
    m_computersTurn = true;
    for (const int r : kScorableLines) m.Choice[r].checked = false;
    s.turn = Side::PC;
    m.Message[1] = "*****    PC's  TURN    *****"sv;
    m.Message[2] = m.Message[3] = m.Message[4] = ""sv;
    // The facts of the last roll, for the end-of-turn choice.
    TurnFacts facts;
    // A continued game may stand inside this turn, just after one of its decisions: the state
    // stands there already (the roll, the line chosen, the dice kept); the facts are made again.
    const std::optional<GameState> from = takeResume(Side::PC);
    coach::TurnRecord* turn = nullptr;
    if (!from) {
        s.held = {};
        turn = beginTurn(s.record.pc, s.pc);
    } else {
        if (m_keepRecord && !s.record.pc.empty()) turn = &s.record.pc.back();
        m.Message[4] = kRollMessages[s.rollCount];
        facts = decide(s.pc, dice(), static_cast<Roll>(s.rollCount), s.round).facts;
        for (int f = 1; f <= kFaces; ++f) m.FaceCount[f] = facts.FaceCount[f];
    }

    // After three rolls with no line chosen the roll count reads 4; an early stop keeps the roll's number.
    for (s.rollCount = from ? from->rollCount : 1; s.rollCount <= 3; ++s.rollCount) {
        showTurn();
        if (!from || s.rollCount != from->rollCount) {
            m.Message[4] = kRollMessages[s.rollCount];
            co_await ShakeAndRoll();
            recordRoll(turn);
            tell(News::Rolled);
            co_await pause(1.0);
            // The assessment and the decision: all markers hidden, then the new ones shown at once.
            const Decision decision = decide(s.pc, dice(), static_cast<Roll>(s.rollCount), s.round);
            facts = decision.facts;
            for (int f = 1; f <= kFaces; ++f) m.FaceCount[f] = facts.FaceCount[f];
            s.line = decision.line;
            s.held = decision.held;
            showTurn();
            m.Message[2] = ""sv;
            keep(GamePoint::ComputerDecided);
        }
        co_await pause(2.0);
        // Standing on this roll: every die is kept.
        if (s.line != 0 && s.rollCount != 3)
            for (int d = 1; d <= kDice; ++d) s.held[d] = true;
        showTurn();
        if (s.rollCount != 3) {
            recordHold(turn);
            m.Message[2] = heldCount() == 0 ? "HOLDING NONE"sv : ""sv;
            tell(News::Kept);
        }
        if (onComputerRollDone) onComputerRollDone();
        if (s.line != 0) break;
    }

    // End of the turn: the line scored by one pass of CalcScore on the screen, whose column is
    // then the computer's.
    if (s.line == 0) s.line = endOfTurnChoice(s.pc, facts);
    showTurn();
    m.Message[4] = ""sv;
    CalcScore(m);
    s.pc = m.CardWork;
    endTurn(turn, s.line, s.pc);
    // The arrow is about to point at the line: a game continued from here shows it.
    s.arrow = s.line;
    m.Arrow[s.line].visible = true;
    keepNextTurn();
    if (m.LineScore == 0) PlaySound(sounds::help);
    if (m.LineScore == 50 || m.ExtraBonus == 100) PlaySound(sounds::tada);
    co_await AnimateArrow(s.line);
    co_await pause(1.2);
    m_computersTurn = false;
}

} // namespace quintabble
