/*
 * Tests the scorecard's number text. valueOf reads the leading decimal number of a string.
 * signSpaced and appendSignSpaced write a number with one leading blank for zero and positive
 * numbers, where a minus sign takes that place; cellText writes it bare. Cell keeps a text of at
 * most kCapacity characters along with the number that text stands for. The tests check that
 * setNumber replaces all earlier text, that cells compare by text, and that an overlong text is
 * cut to its beginning.
 */
#include "scoring/scorecard.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quintabble;

// A leading blank is skipped (" 12" gives 12), a text with no leading digits gives 0, and a run of
// digits too long for a long gives eighteen nines.
TEST(NumberText, ValueIsTheLeadingDecimalNumber) {
    const struct {
        const char* text;
        long value;
    } cases[] = {{"", 0},
                 {"0", 0},
                 {"150", 150},
                 {"25abc", 25},
                 {"abc", 0},
                 {" 12", 12},
                 {"99999999999999999999999", 999999999999999999}};
    for (const auto& c : cases) EXPECT_EQ(valueOf(c.text), c.value) << c.text;
}

// The blank goes only before zero and positive numbers, so "SCORE " + signSpaced(9) has two
// blanks. Both extremes of long come out in full.
TEST(NumberText, MessagesJoinNumbersWithOneLeadingBlank) {
    EXPECT_EQ("SCORE " + signSpaced(9), "SCORE  9");
    EXPECT_EQ(signSpaced(150), " 150");
    EXPECT_EQ(signSpaced(0), " 0");
    EXPECT_EQ(signSpaced(-5), "-5");
    EXPECT_EQ(signSpaced(std::numeric_limits<long>::min()), "-9223372036854775808");
    EXPECT_EQ(signSpaced(std::numeric_limits<long>::max()), " 9223372036854775807");
    std::string message = "SCORE";
    appendSignSpaced(message, 25);
    EXPECT_EQ(message, "SCORE 25");
    EXPECT_EQ(cellText(150), "150");
}

// A number written over a cell leaves nothing of the longer text that was there.
TEST(Cell, ANumberWrittenInPlaceIsTheNumbersCell) {
    // The old text is far longer than "7", so any of it left behind would show after the 7.
    Cell cell("1234567890 and more");
    cell.setNumber(7);
    EXPECT_EQ(cell, Cell::number(7));
    EXPECT_EQ(cell.text(), "7");
    EXPECT_EQ(cell.value(), 7);
}

// value() reads the leading number of text(), so "007" gives 7 and "STALE" gives 0; empty() is
// true only for an empty text, not for "0".
TEST(Cell, KeepsItsTextAndTheNumberItStandsFor) {
    const struct {
        Cell cell;
        const char* text;
        long value;
    } cases[] = {
        {Cell(), "", 0},
        {Cell("0"), "0", 0},
        {Cell("007"), "007", 7},
        {Cell("STALE"), "STALE", 0},
        {Cell::number(0), "0", 0},
        {Cell::number(1000000099), "1000000099", 1000000099},
        {Cell::number(std::numeric_limits<long>::max()), "9223372036854775807", std::numeric_limits<long>::max()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.cell.text(), c.text);
        EXPECT_EQ(c.cell.value(), c.value) << c.text;
        EXPECT_EQ(c.cell.empty(), std::string_view(c.text).empty()) << c.text;
    }
    // Equal texts are equal cells; "007" and "7" stand for the same number but show differently.
    EXPECT_EQ(Cell("25"), Cell::number(25));
    EXPECT_NE(Cell("007"), Cell::number(7));
}

// Forty nines are more than kCapacity; the value is read from the kept beginning only.
TEST(Cell, AnOverlongTextKeepsItsBeginning) {
    const std::string text(40, '9');
    const Cell cell(text);
    EXPECT_EQ(cell.text(), text.substr(0, Cell::kCapacity));
    EXPECT_EQ(cell.value(), valueOf(text.substr(0, Cell::kCapacity)));
}
