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

    // 4. A further five of a kind, once its line holds a non-zero score, earns 100 whatever line
    //    is chosen; a five-of-a-kind line scored "0" never does.
    Cell& five = w[Row::FiveOfAKind];
    if (!five.empty() && five.value() != 0 && fiveOfAKind(s.faceCount)) {
        s.extraBonus = kExtraBonus;
        five.setNumber(five.value() + kExtraBonus);
    }

    // 5, 6. The selected line; an extra five of a kind is a joker on the straights.
    s.lineScore = linePoints(line, s.faceCount, s.extraBonus != 0);
    if (isScorableLine(line)) w[line].setNumber(s.lineScore);

    // 7. Totals.
    writeTotal(w[Row::UpperTotal], sumOfRows(w, Row::Ones, Row::Sixes));
    if (w[Row::UpperTotal].value() >= kUpperBonusThreshold)
        w[Row::UpperBonus].setNumber(kUpperBonus); // once earned it stays
    writeTotal(w[Row::UpperSectionTotal], w[Row::UpperTotal].value() + w[Row::UpperBonus].value());
    writeTotal(w[Row::LowerTotal], sumOfRows(w, Row::ThreeOfAKind, Row::Chance));
    w[Row::UpperSectionAgain] = w[Row::UpperSectionTotal];
    w[Row::GrandTotal].setNumber(w[Row::UpperSectionAgain].value() + w[Row::LowerTotal].value());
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
    if (line >= Row::Ones && line <= Row::Sixes) {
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
    case Row::ThreeOfAKind:
    case Row::FourOfAKind: what = " OF A KIND"; break;
    case Row::FullHouse: what = "A FULL HOUSE"; break;
    case Row::LowStraight: what = "A LOW STRAIGHT"; break;
    case Row::HighStraight: what = "A HIGH STRAIGHT"; break;
    case Row::FiveOfAKind: what = "QUINTABBLE"; break;
    case Row::Chance: what = "CHANCE"; break;
    default: return;
    }
    scored();
    // Three or four of a kind.
    if (line == Row::ThreeOfAKind || line == Row::FourOfAKind) out += NumberWord[line - Row::ThreeOfAKind + 3];
    out += what;
}

std::optional<std::string> ScoredLine::bonusMessage() const {
    if (extraBonus == 0) return std::nullopt;
    return kExtraBonusMessage;
}

} // namespace quintabble
