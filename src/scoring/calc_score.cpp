// One scoring pass: the selected line from the dice, the extra five-of-a-kind bonus, the upper
// bonus and every total, written back into the scoring player's column, with the score message.
// For the human this is a preview, always rebuilt from the snapshot UserCard, so trying several
// lines never accumulates; for the computer it is final.

#include "scoring/calc_score.h"

namespace quintabble {

namespace {

long sumOfRows(const Column& column, int first, int last) {
    long sum = 0;
    for (int r = first; r <= last; ++r) sum += valueOf(column[r]);
    return sum;
}

std::string blankIfZero(long value) { return value == 0 ? std::string() : cellText(value); }

} // namespace

void CalcScore(GameScreenModel& m) {
    Column& score = m.Player == "ME" ? m.card.UserScore : m.card.PCScore;

    // 1. Working copy: the human always starts again from the snapshot.
    m.CardWork = m.Player == "ME" ? m.UserCard : m.card.PCScore;

    // 2. Face counts and the dice sum.
    m.FaceCount.fill(0);
    long sum = 0;
    for (int d = 1; d <= kDice; ++d) {
        m.FaceCount[m.DiceValue[d]] += 1;
        sum += m.DiceValue[d];
    }
    bool fiveOfAKind = false;
    for (int f = 1; f <= 6; ++f) fiveOfAKind = fiveOfAKind || m.FaceCount[f] == 5;
    const auto present = [&m](int face) { return m.FaceCount[face] >= 1; };

    // 3.
    m.LineScore = 0;
    m.ExtraBonus = 0;

    // 4. A further five of a kind, once line 15 holds a non-zero score, earns 100 whatever line
    //    is chosen; a line 15 scored "0" never does.
    if (!m.CardWork[15].empty() && valueOf(m.CardWork[15]) != 0 && fiveOfAKind) {
        m.ExtraBonus = 100;
        m.CardWork[15] = cellText(valueOf(m.CardWork[15]) + 100);
        m.Message[3] = "PLUS 100 FOR EXTRA QUINTABBLE";
    }

    // 5. The selected line.
    const int line = m.SelectedLine;
    if (line >= 1 && line <= 6) {
        const int n = m.FaceCount[line];
        m.LineScore = line * n;
        const std::string countWord = n == 0 ? "NO" : m.NumberWord[n];
        const std::string faceWord = n == 1 ? m.NumberWord[line] : m.NumberWord[line] + m.PluralSuffix[line];
        m.Message[2] = "SCORE " + N(m.LineScore) + " FOR " + countWord + " " + faceWord;
    } else if (line == 10 || line == 11) {
        const int k = line - 7;
        for (int f = 1; f <= 6; ++f)
            if (m.FaceCount[f] >= k) m.LineScore = static_cast<int>(sum);
        m.Message[2] = "SCORE " + N(m.LineScore) + " FOR " + m.NumberWord[k] + " OF A KIND";
    } else if (line == 12) {
        // Three of one face and two of another, or any five of a kind.
        int points = 0;
        for (int f = 1; f <= 6; ++f) {
            if (m.FaceCount[f] == 3) points += 15;
            if (m.FaceCount[f] == 2) points += 10;
            if (m.FaceCount[f] == 5) points += 25;
        }
        m.LineScore = points == 25 ? 25 : 0;
        m.Message[2] = "SCORE " + N(m.LineScore) + " FOR A FULL HOUSE";
    } else if (line == 13) {
        if (present(3) && present(4) &&
            ((present(1) && present(2)) || (present(2) && present(5)) || (present(5) && present(6))))
            m.LineScore = 30;
        if (m.ExtraBonus != 0) m.LineScore = 30; // an extra five of a kind is a joker
        m.Message[2] = "SCORE " + N(m.LineScore) + " FOR A LOW STRAIGHT";
    } else if (line == 14) {
        if (present(2) && present(3) && present(4) && present(5) && (present(1) || present(6))) m.LineScore = 40;
        if (m.ExtraBonus != 0) m.LineScore = 40;
        m.Message[2] = "SCORE " + N(m.LineScore) + " FOR A HIGH STRAIGHT";
    } else if (line == 15) {
        if (fiveOfAKind) m.LineScore = 50;
        m.Message[2] = "SCORE " + N(m.LineScore) + " FOR QUINTABBLE";
    } else if (line == 16) {
        m.LineScore = static_cast<int>(sum);
        m.Message[2] = "SCORE " + N(m.LineScore) + " FOR CHANCE";
    }

    // 6.
    if (isScorableLine(line)) m.CardWork[line] = cellText(m.LineScore);

    // 7. Totals.
    Column& w = m.CardWork;
    w[7] = blankIfZero(sumOfRows(w, 1, 6));
    if (valueOf(w[7]) >= 63) w[8] = "35"; // once earned it stays
    w[9] = blankIfZero(valueOf(w[7]) + valueOf(w[8]));
    w[17] = blankIfZero(sumOfRows(w, 10, 16));
    w[18] = w[9];
    w[19] = cellText(valueOf(w[18]) + valueOf(w[17]));

    // 8. Write back.
    score = m.CardWork;
}

} // namespace quintabble
