// What the computer sees in a roll: the turn facts its rules are built on, worked out afresh
// after every roll, and the marker operations through which those rules keep dice. Also the
// whole decision after a roll, as the computer's turn and the tools ask for it.

#include "computer/rule_book.h"

#include <bit>

namespace quintabble {

RuleBook::RuleBook(const Column& column, const DiceValues& dice, Roll roll, int round)
    : m_column(column), DiceValue(dice), RollCount(static_cast<int>(roll)), Round(round) {}

RuleBook::RuleBook(const Column& column, const TurnFacts& facts) : TurnFacts(facts), m_column(column) {}

void RuleBook::Assess() {
    // 1. Every face whose upper line is open is worth keeping.
    for (int f = 1; f <= kFaces; ++f) {
        FourWanted[f] = 0;
        FaceWanted[f] = lineOpen(f) ? 1 : 0;
    }
    // 2.
    FaceCount = countFaces(DiceValue);
    // 3. Each filled upper line falls short of four dice of its face by what it lacks.
    UpperForecast = 84;
    for (int f = 1; f <= kFaces; ++f) {
        FaceLeft[f] = FaceCount[f];
        const int filled = lineOpen(f) ? 0 : 1;
        UpperForecast -= filled * (4 * f - static_cast<int>(m_column[f].value()));
    }
    // 4.
    BonusInReach = UpperForecast >= 63 ? 1 : 0;
    // 5. Three of a kind wants the high faces, and lower ones as the rounds run out.
    if (lineOpen(Row::ThreeOfAKind)) {
        FaceWanted[5] = FaceWanted[6] = 1;
        if (Round >= 10)
            for (int f = 14 - Round; f <= 4; ++f) FaceWanted[f] = 1;
    }
    // 6. The same for four of a kind.
    if (lineOpen(Row::FourOfAKind)) {
        FourWanted[5] = FourWanted[6] = 1;
        if (Round >= 10)
            for (int f = 14 - Round; f <= 4; ++f) FourWanted[f] = 1;
    }
    // 7.
    SelectedLine = 0;
    HoldDecided = false;
    Held.fill(false);
    // 8. Pairs, lower face first (five dice show at most two).
    const unsigned pairs = FaceCount.facesShown(2);
    PairLow = FaceCount.faceShown(2);
    const bool twoPairs = (pairs & (pairs - 1)) != 0;
    PairHigh = twoPairs ? std::bit_width(pairs) - 1 : 0;
}

// --- the decision --------------------------------------------------------------------------

TurnFacts assess(const Column& column, const DiceValues& dice, int round) {
    RuleBook book(column, dice, Roll::First, round);
    book.Assess();
    return book;
}

Decision decide(const Column& column, const DiceValues& dice, Roll roll, int round) {
    RuleBook book(column, dice, roll, round);
    book.Assess();
    book.MadeHandRules();
    if (book.SelectedLine == 0 && roll != Roll::Third) book.DrawRules();
    return book.decision();
}

int endOfTurnChoice(const Column& column, const TurnFacts& facts) {
    RuleBook book(column, facts);
    book.EndOfTurnChoice();
    return book.SelectedLine;
}

Decision chooseAfterRoll(const Column& column, const DiceValues& dice, Roll roll, int round) {
    Decision decision = decide(column, dice, roll, round);
    if (decision.line == 0 && roll == Roll::Third) decision.line = endOfTurnChoice(column, decision.facts);
    return decision;
}

} // namespace quintabble
