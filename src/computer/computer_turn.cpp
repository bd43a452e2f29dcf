// The computer's turn as a watcher sees it: three rolls at most, a still moment after each to
// size up the dice, the "HELD" markers of the dice it keeps, and at the end the one line it
// scores, pointed at with the arrow. Also the turn facts its rules are built on and the marker
// operations through which those rules keep dice.

#include "computer/computer_player.h"

#include "game/calc_score.h"
#include "game/game.h"

namespace quintabble {

namespace {
const char* const kRollMessages[] = {"", "FIRST DICE ROLL", "SECOND DICE ROLL", "THIRD DICE ROLL"};
} // namespace

GameScreenModel& ComputerPlayer::model() { return m_game.model(); }

Task<> ComputerPlayer::PCTurn() {
    GameScreenModel& m = model();

    // Start of the turn.
    for (const int r : kScorableLines) m.Choice[r].checked = false;
    m.Player = "PC";
    m.Message[1] = "*****    PC's  TURN    *****";
    m.Message[2] = m.Message[3] = m.Message[4] = "";
    for (int d = 1; d <= kDice; ++d) m.Held[d] = false;

    // After three rolls with no line chosen RollCount reads 4; an early stop keeps the roll's number.
    for (m.RollCount = 1; m.RollCount <= 3; ++m.RollCount) {
        m.Message[4] = kRollMessages[m.RollCount];
        co_await m_game.ShakeAndRoll();
        co_await m_game.pause(1.0);
        Assess();
        Decide();
        m.Message[2] = "";
        co_await m_game.pause(2.0);
        // Standing on this roll: every die is kept.
        if (m.SelectedLine != 0 && m.RollCount != 3)
            for (int d = 1; d <= kDice; ++d) m.Held[d] = true;
        if (m.RollCount != 3) {
            m.Message[2] = "HOLDING NONE";
            for (int d = 1; d <= kDice; ++d)
                if (m.Held[d]) m.Message[2] = "";
        }
        if (rollFinished) rollFinished();
        if (m.SelectedLine != 0) break;
    }

    // End of the turn.
    if (m.SelectedLine == 0) EndOfTurnChoice();
    m.Message[4] = "";
    CalcScore(m);
    if (m.LineScore == 0) m_game.PlaySound("help");
    if (m.LineScore == 50 || m.ExtraBonus == 100) m_game.PlaySound("tada");
    co_await m_game.AnimateArrow(m.SelectedLine);
    co_await m_game.pause(1.2);
}

void ComputerPlayer::Assess() {
    GameScreenModel& m = model();

    // 1. Every face whose upper line is open is worth keeping.
    for (int f = 1; f <= 6; ++f) {
        m.FaceCount[f] = 0;
        FourWanted[f] = 0;
        FaceWanted[f] = lineOpen(f) ? 1 : 0;
    }
    // 2.
    for (int d = 1; d <= kDice; ++d) m.FaceCount[m.DiceValue[d]] += 1;
    // 3. Each filled upper line falls short of four dice of its face by what it lacks.
    UpperForecast = 84;
    for (int f = 1; f <= 6; ++f) {
        FaceLeft[f] = m.FaceCount[f];
        if (!lineOpen(f)) UpperForecast = UpperForecast - 4 * f + static_cast<int>(m.card.PCScore[f].value());
    }
    // 4.
    BonusInReach = UpperForecast >= 63 ? 1 : 0;
    // 5. Three of a kind wants the high faces, and lower ones as the rounds run out.
    if (lineOpen(10)) {
        FaceWanted[5] = FaceWanted[6] = 1;
        if (m.Round >= 10)
            for (int f = 14 - m.Round; f <= 4; ++f) FaceWanted[f] = 1;
    }
    // 6. The same for four of a kind.
    if (lineOpen(11)) {
        FourWanted[5] = FourWanted[6] = 1;
        if (m.Round >= 10)
            for (int f = 14 - m.Round; f <= 4; ++f) FourWanted[f] = 1;
    }
    // 7.
    m.SelectedLine = 0;
    HoldDecided = false;
    for (int d = 1; d <= kDice; ++d) m.Held[d] = false;
    // 8. Pairs, lower face first.
    PairLow = 0;
    PairHigh = 0;
    for (int f = 1; f <= 6; ++f) {
        if (m.FaceCount[f] == 2) {
            if (PairLow == 0)
                PairLow = f;
            else
                PairHigh = f;
        }
    }
}

void ComputerPlayer::Decide() {
    MadeHandRules();
    if (model().SelectedLine == 0 && model().RollCount != 3) DrawRules();
}

void ComputerPlayer::ChooseAfterRoll() {
    Assess();
    Decide();
    if (model().SelectedLine == 0 && model().RollCount == 3) EndOfTurnChoice();
}

// --- marker operations ---------------------------------------------------------------------

void ComputerPlayer::HoldFace(int face) {
    GameScreenModel& m = model();
    for (int d = 1; d <= kDice; ++d)
        if (m.DiceValue[d] == face) m.Held[d] = true;
}

void ComputerPlayer::HoldRun(int low, int high) {
    // One die of each face of the range, the lowest-numbered die that shows it.
    GameScreenModel& m = model();
    for (int d = 1; d <= kDice; ++d) {
        const int v = m.DiceValue[d];
        if (low <= v && v <= high && FaceLeft[v] != 0) {
            m.Held[d] = true;
            FaceLeft[v] = 0;
        }
    }
}

void ComputerPlayer::ResetFaceLeft() {
    for (int f = 1; f <= 6; ++f) FaceLeft[f] = model().FaceCount[f];
}

void ComputerPlayer::MarkFacesPresent() {
    for (int f = 1; f <= 6; ++f)
        if (FaceLeft[f] > 0) FaceLeft[f] = 1;
}

// --- facts ---------------------------------------------------------------------------------

bool ComputerPlayer::lineOpen(int line) { return isOpen(model().card.PCScore, line); }

bool ComputerPlayer::present(int face) { return model().FaceCount[face] > 0; }

int ComputerPlayer::faceShown(int times) {
    for (int f = 1; f <= 6; ++f)
        if (model().FaceCount[f] == times) return f;
    return 0;
}

int ComputerPlayer::countOf(const Arr1<int, 6>& wanted) {
    int count = 0;
    for (int f = 1; f <= 6; ++f) count += wanted[f] == 1 ? 1 : 0;
    return count;
}

int ComputerPlayer::presentIn(int low, int high) const {
    int sum = 0;
    for (int f = low; f <= high; ++f) sum += FaceLeft[f];
    return sum;
}

int ComputerPlayer::forecastOf(int face) { return UpperForecast + (model().FaceCount[face] - 4) * face; }

} // namespace quintabble
