#pragma once
// The rows of a scorecard column, numbered top to bottom as the game numbers them: the six upper
// lines and their totals, the seven lower lines and theirs. A row is a column's index
// (column[Row::Chance] is the chance cell), and the upper line of face f is row f.

namespace quintabble {

namespace rows {
enum Row : int {
    Ones = 1,
    Twos,
    Threes,
    Fours,
    Fives,
    Sixes,
    UpperTotal,        // "TOTAL": the upper lines added up
    UpperBonus,        // "BONUS if 63 or over"
    UpperSectionTotal, // "TOTAL OF UPPER SECTION": the total with the bonus
    ThreeOfAKind,
    FourOfAKind,
    FullHouse,
    LowStraight,
    HighStraight,
    FiveOfAKind, // named after the game, with the extra bonuses added in
    Chance,
    LowerTotal,        // "TOTAL OF LOWER SECTION"
    UpperSectionAgain, // "UPPER SECTION": the upper section's total again, above the grand total
    GrandTotal,
};
} // namespace rows

// Row::Chance and so on; a Row is an int wherever a row number is asked for.
using rows::Row;

} // namespace quintabble
