// One scoring pass: the selected line from the dice, the extra five-of-a-kind bonus, the upper
// bonus and every total, written back into the scoring player's column, with the score message.
// For the human this is a preview, always rebuilt from the snapshot UserCard, so trying several
// lines never accumulates; for the computer it is final.

#include "scoring/calc_score.h"

#include "scoring/hand.h"

#include <span>

namespace quintabble {

namespace {

long sumOfRows(const Column& column, int first, int last) {
    long sum = 0;
    for (int r = first; r <= last; ++r) sum += column[r].value();
    return sum;
}

Cell blankIfZero(long value) { return value == 0 ? Cell() : Cell::number(value); }

} // namespace

void CalcScore(GameScreenModel& m) {
    Column& score = m.Player == "ME" ? m.card.UserScore : m.card.PCScore;

    // 1. Working copy: the human always starts again from the snapshot.
    m.CardWork = m.Player == "ME" ? m.UserCard : m.card.PCScore;

    // 2. Face counts and the dice sum.
    const FaceCounts counts(std::span<const int>(&m.DiceValue[1], kDice));
    for (int f = 1; f <= kFaces; ++f) m.FaceCount[f] = counts[f];

    // 3.
    m.LineScore = 0;
    m.ExtraBonus = 0;

    // 4. A further five of a kind, once line 15 holds a non-zero score, earns 100 whatever line
    //    is chosen; a line 15 scored "0" never does.
    if (!m.CardWork[15].empty() && m.CardWork[15].value() != 0 && fiveOfAKind(counts)) {
        m.ExtraBonus = kExtraBonus;
        m.CardWork[15] = Cell::number(m.CardWork[15].value() + kExtraBonus);
        m.Message[3] = "PLUS 100 FOR EXTRA QUINTABBLE";
    }

    // 5. The selected line; an extra five of a kind is a joker on the straights.
    const int line = m.SelectedLine;
    m.LineScore = linePoints(line, counts, m.ExtraBonus != 0);
    const std::string scored = "SCORE " + N(m.LineScore) + " FOR ";
    if (line >= 1 && line <= 6) {
        const int n = counts[line];
        const std::string countWord = n == 0 ? "NO" : m.NumberWord[n];
        const std::string faceWord = n == 1 ? m.NumberWord[line] : m.NumberWord[line] + m.PluralSuffix[line];
        m.Message[2] = scored + countWord + " " + faceWord;
    } else if (line == 10 || line == 11) {
        m.Message[2] = scored + m.NumberWord[line - 7] + " OF A KIND";
    } else if (line == 12) {
        m.Message[2] = scored + "A FULL HOUSE";
    } else if (line == 13) {
        m.Message[2] = scored + "A LOW STRAIGHT";
    } else if (line == 14) {
        m.Message[2] = scored + "A HIGH STRAIGHT";
    } else if (line == 15) {
        m.Message[2] = scored + "QUINTABBLE";
    } else if (line == 16) {
        m.Message[2] = scored + "CHANCE";
    }

    // 6.
    if (isScorableLine(line)) m.CardWork[line] = Cell::number(m.LineScore);

    // 7. Totals.
    Column& w = m.CardWork;
    w[7] = blankIfZero(sumOfRows(w, 1, 6));
    if (w[7].value() >= kUpperBonusThreshold) w[8] = Cell::number(kUpperBonus); // once earned it stays
    w[9] = blankIfZero(w[7].value() + w[8].value());
    w[17] = blankIfZero(sumOfRows(w, 10, 16));
    w[18] = w[9];
    w[19] = Cell::number(w[18].value() + w[17].value());

    // 8. Write back.
    score = m.CardWork;
}

} // namespace quintabble
