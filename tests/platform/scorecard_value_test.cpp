#include "scoring/scorecard.h"

#include <gtest/gtest.h>

using namespace quintabble;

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

TEST(NumberText, MessagesJoinNumbersWithOneLeadingBlank) {
    EXPECT_EQ("SCORE " + N(9), "SCORE  9");
    EXPECT_EQ(N(150), " 150");
    EXPECT_EQ(cellText(150), "150");
}
