#pragma once
// The scorecard: two columns of 19 cells (rows.h) that are the only record of the scores, and
// the dice that are scored on it. The upper lines and the lower lines are scorable lines, open exactly while their text
// is
// ""; the other rows are totals worked out by line scoring.

#include "scoring/rows.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

namespace quintabble {

// Arrays indexed from 1, as the rules count: Arr1<int, 5> holds [1]..[5]; [0] is unused.
template <class T, std::size_t N> using Arr1 = std::array<T, N + 1>;

constexpr int kDice = 5;
constexpr int kRows = Row::GrandTotal;

// The faces of dice 1..5 as `DiceValue` holds them ([0] is unused), each 1..6.
using DiceValues = Arr1<int, kDice>;

// The leading decimal number of a text, 0 for "" or for a text that starts with no digit.
long valueOf(std::string_view text);
// A number as a cell shows it: plain decimal digits.
std::string cellText(long value);
// A number as a message shows it: one leading blank stands for its sign ("SCORE " +
// signSpaced(9) shows two blanks before the 9; -5 shows as "-5").
std::string signSpaced(long value);
// The same, added to the end of `out`.
void appendSignSpaced(std::string& out, long value);

// One cell of a column: the text it shows, with the number that text stands for kept beside it,
// so sums never parse. The text is the record: whatever a cell was given ("007" included) it
// shows and keeps until the rules write a number there. A plain value with its text inline: a
// column is copied whole at every scoring pass.
class Cell {
public:
    // Room for any number a cell can hold (a long has at most 19 digits) and a little more.
    static constexpr std::size_t kCapacity = 23;

    constexpr Cell() = default;
    // A cell showing `text`; a longer text keeps its first kCapacity characters.
    Cell(std::string_view text) { assign(text); }
    Cell(const char* text) : Cell(std::string_view(text)) {}
    Cell(const std::string& text) : Cell(std::string_view(text)) {}
    // A cell showing a number, written as plain decimal digits.
    static Cell number(long value);
    // The same, written over this cell in place.
    void setNumber(long value);

    std::string_view text() const { return {m_text.data(), m_length}; }
    // The leading decimal number of the text; 0 for "".
    long value() const { return m_value; }
    bool empty() const { return m_length == 0; }

    // For the screen, which shows the text.
    operator std::string() const { return std::string(text()); }

    friend bool operator==(const Cell& a, const Cell& b) { return a.text() == b.text(); }

private:
    void assign(std::string_view text);

    long m_value = 0;
    std::uint8_t m_length = 0;
    std::array<char, kCapacity> m_text{};
};

static_assert(std::is_trivially_copyable_v<Cell>);

std::ostream& operator<<(std::ostream& out, const Cell& cell);

// One column, indexed 1..19 (index 0 is unused).
using Column = Arr1<Cell, kRows>;

constexpr bool isScorableLine(int row) {
    return (row >= Row::Ones && row <= Row::Sixes) || (row >= Row::ThreeOfAKind && row <= Row::Chance);
}
// A game is thirteen rounds: each side scores one of its thirteen lines a round.
constexpr int kRounds = 13;
// The thirteen scorable lines in row order.
constexpr std::array<int, kRounds> kScorableLines{Row::Ones,      Row::Twos,        Row::Threes,       Row::Fours,
                                                  Row::Fives,     Row::Sixes,       Row::ThreeOfAKind, Row::FourOfAKind,
                                                  Row::FullHouse, Row::LowStraight, Row::HighStraight, Row::FiveOfAKind,
                                                  Row::Chance};

inline bool isOpen(const Column& column, int row) { return column[row].empty(); }

struct Scorecard {
    Column UserScore;
    Column PCScore;

    // Start of every game: all 38 cells empty.
    void blank() {
        UserScore.fill(Cell());
        PCScore.fill(Cell());
    }
};

} // namespace quintabble
