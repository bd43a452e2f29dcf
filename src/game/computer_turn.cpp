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

    // Start of the turn.
    m_computersTurn = true;
    for (const int r : kScorableLines) m.Choice[r].checked = false;
    m.Player = Side::PC;
    m.Message[1] = "*****    PC's  TURN    *****"sv;
    m.Message[2] = m.Message[3] = m.Message[4] = ""sv;
    // The facts of the last roll, for the end-of-turn choice.
    TurnFacts facts;
    // A continued game may stand inside this turn, just after one of its decisions.
    const std::optional<GameState> from = takeResume(Side::PC);
    coach::TurnRecord* turn = nullptr;
    if (!from) {
        for (int d = 1; d <= kDice; ++d) m.Held[d] = false;
        turn = beginTurn(m_record.pc, m.card.PCScore);
    } else {
        if (m_keepRecord && !m_record.pc.empty()) turn = &m_record.pc.back();
        m.RollCount = from->rollCount;
        m.Message[4] = kRollMessages[m.RollCount];
        facts = decide(m.card.PCScore, m.DiceValue, static_cast<Roll>(m.RollCount), m.Round).facts;
        for (int f = 1; f <= kFaces; ++f) m.FaceCount[f] = facts.FaceCount[f];
        m.SelectedLine = from->line;
        m.Held = from->held;
    }

    // After three rolls with no line chosen RollCount reads 4; an early stop keeps the roll's number.
    for (m.RollCount = from ? from->rollCount : 1; m.RollCount <= 3; ++m.RollCount) {
        if (!from || m.RollCount != from->rollCount) {
            m.Message[4] = kRollMessages[m.RollCount];
            co_await ShakeAndRoll();
            recordRoll(turn);
            tell(News::Rolled);
            co_await pause(1.0);
            // The assessment and the decision: all markers hidden, then the new ones shown at once.
            const Decision decision = decide(m.card.PCScore, m.DiceValue, static_cast<Roll>(m.RollCount), m.Round);
            facts = decision.facts;
            for (int f = 1; f <= kFaces; ++f) m.FaceCount[f] = facts.FaceCount[f];
            m.SelectedLine = decision.line;
            m.Held = decision.held;
            m.Message[2] = ""sv;
            keep(GamePoint::ComputerDecided);
        }
        co_await pause(2.0);
        // Standing on this roll: every die is kept.
        if (m.SelectedLine != 0 && m.RollCount != 3)
            for (int d = 1; d <= kDice; ++d) m.Held[d] = true;
        if (m.RollCount != 3) {
            recordHold(turn);
            m.Message[2] = m.heldCount() == 0 ? "HOLDING NONE"sv : ""sv;
            tell(News::Kept);
        }
        if (onComputerRollDone) onComputerRollDone();
        if (m.SelectedLine != 0) break;
    }

    // End of the turn.
    if (m.SelectedLine == 0) m.SelectedLine = endOfTurnChoice(m.card.PCScore, facts);
    m.Message[4] = ""sv;
    CalcScore(m);
    endTurn(turn, m.SelectedLine, m.card.PCScore);
    // The arrow is about to point at the line: a game continued from here shows it.
    m.Arrow[m.SelectedLine].visible = true;
    keepNextTurn();
    if (m.LineScore == 0) PlaySound(sounds::help);
    if (m.LineScore == 50 || m.ExtraBonus == 100) PlaySound(sounds::tada);
    co_await AnimateArrow(m.SelectedLine);
    co_await pause(1.2);
    m_computersTurn = false;
}

} // namespace quintabble
