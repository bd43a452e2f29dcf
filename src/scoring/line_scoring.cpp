// One scoring pass: the selected line from the dice, the extra five-of-a-kind bonus, the upper
// bonus and every total. Nothing is kept between passes: the human's previews each start again
// from the column as it stood before the choice, so trying several lines never accumulates.

#include "scoring/line_scoring.h"

namespace quintabble {

namespace {

long sumOfRows(const Column& column, int first, int last) {
    long sum = 0;
    for (int r = first; r <= last; ++r) sum += column[r].value();
    return sum;
}

// A total shows nothing while it is zero.
void writeTotal(Cell& cell, long value) {
    if (value == 0)
        cell = Cell();
    else
        cell.setNumber(value);
}

} // namespace

ScoredLine scoreLine(const Column& column, const DiceValues& dice, int line) {
    // 1. Working copy.
    ScoredLine s{column, countFaces(dice), line};
    Column& w = s.column;

    // 4. A further five of a kind, once line 15 holds a non-zero score, earns 100 whatever line
    //    is chosen; a line 15 scored "0" never does.
    if (!w[15].empty() && w[15].value() != 0 && fiveOfAKind(s.faceCount)) {
        s.extraBonus = kExtraBonus;
        w[15].setNumber(w[15].value() + kExtraBonus);
    }

    // 5, 6. The selected line; an extra five of a kind is a joker on the straights.
    s.lineScore = linePoints(line, s.faceCount, s.extraBonus != 0);
    if (isScorableLine(line)) w[line].setNumber(s.lineScore);

    // 7. Totals.
    writeTotal(w[7], sumOfRows(w, 1, 6));
    if (w[7].value() >= kUpperBonusThreshold) w[8].setNumber(kUpperBonus); // once earned it stays
    writeTotal(w[9], w[7].value() + w[8].value());
    writeTotal(w[17], sumOfRows(w, 10, 16));
    w[18] = w[9];
    w[19].setNumber(w[18].value() + w[17].value());
    return s;
}

std::string ScoredLine::scoreMessage() const {
    std::string text;
    writeScoreMessage(text);
    return text;
}

void ScoredLine::writeScoreMessage(std::string& out) const {
    out.clear();
    const auto scored = [&] {
        out += "SCORE ";
        appendSignSpaced(out, lineScore);
        out += " FOR ";
    };
    if (line >= 1 && line <= 6) {
        const int n = faceCount[line];
        scored();
        out += n == 0 ? std::string_view("NO") : NumberWord[n];
        out += ' ';
        out += NumberWord[line];
        if (n != 1) out += PluralSuffix[line];
        return;
    }
    std::string_view what;
    switch (line) {
    case 10:
    case 11: what = " OF A KIND"; break;
    case 12: what = "A FULL HOUSE"; break;
    case 13: what = "A LOW STRAIGHT"; break;
    case 14: what = "A HIGH STRAIGHT"; break;
    case 15: what = "QUINTABBLE"; break;
    case 16: what = "CHANCE"; break;
    default: return;
    }
    scored();
    if (line == 10 || line == 11) out += NumberWord[line - 7];
    out += what;
}

std::optional<std::string> ScoredLine::bonusMessage() const {
    if (extraBonus == 0) return std::nullopt;
    return kExtraBonusMessage;
}

} // namespace quintabble
