// CalcScore on the game screen's model: which column a pass starts from and writes, what it
// leaves alone, and the message lines it writes.

#include "game/calc_score.h"
#include "support/columns.h"

#include <gtest/gtest.h>

using namespace quintabble;
using quintabble::testing::filledColumn;

namespace {

// Copies the faces into DiceValue, whose dice are numbered from 1, so faces[0] lands on die 1 and
// DiceValue[0] is never set.
void setDice(GameScreenModel& m, std::array<int, 5> faces) {
    for (int d = 1; d <= kDice; ++d) m.DiceValue[d] = faces[d - 1];
}

TEST(CalcScore, WritesThePlayersColumnAndLeavesTheOther) {
    const struct {
        Side player;
        std::array<int, 5> dice;
        const char* message3; // Message(3) held "KEEP" before the pass
    } cases[] = {
        {Side::Me, {3, 3, 3, 4, 6}, "KEEP"},
        {Side::PC, {3, 3, 3, 4, 6}, "KEEP"},
        {Side::Me, {2, 2, 2, 2, 2}, "PLUS 100 FOR EXTRA QUINTABBLE"},
        {Side::PC, {2, 2, 2, 2, 2}, "PLUS 100 FOR EXTRA QUINTABBLE"},
    };
    // Row 15 holds 50 before the pass, so the bonus cases expect 50 + 100 = 150 there.
    const Column card = filledColumn({{15, "50"}, {17, "50"}, {19, "50"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.player == Side::Me ? "ME " : "PC ") << c.message3);
        GameScreenModel m;
        m.Player = c.player;
        // The human's pass starts from UserCard, so the STALE entry on row 1 must be gone
        // afterwards; the computer's pass starts from its live PCScore.
        const bool human = m.Player == Side::Me;
        if (human) {
            m.UserCard = card;
            m.card.UserScore = filledColumn({{1, "STALE"}}); // the human's pass starts from the snapshot
        } else {
            m.card.PCScore = card;
        }
        setDice(m, c.dice);
        m.SelectedLine = 3;
        m.Message[3] = "KEEP";
        CalcScore(m);

        const Column& written = human ? m.card.UserScore : m.card.PCScore;
        const Column& other = human ? m.card.PCScore : m.card.UserScore;
        const bool bonus = c.dice[0] == 2;
        EXPECT_EQ(written[3], bonus ? "0" : "9");
        EXPECT_EQ(written[1], "");
        EXPECT_EQ(written[15], bonus ? "150" : "50");
        EXPECT_EQ(m.LineScore, bonus ? 0 : 9);
        EXPECT_EQ(m.ExtraBonus, bonus ? 100 : 0);
        EXPECT_EQ(m.Message[2], bonus ? "SCORE  0 FOR NO THREES" : "SCORE  9 FOR THREE THREES");
        EXPECT_EQ(m.Message[3], c.message3);
        // FaceCount is indexed by face value: three threes give FaceCount[3] = 3, and five twos
        // give FaceCount[2] = 5.
        EXPECT_EQ(m.FaceCount[c.dice[0]], bonus ? 5 : 3);
        EXPECT_EQ(written, m.CardWork);
        // A default Column means nothing was copied into the side that did not play.
        EXPECT_EQ(other, Column{}) << "the other column is untouched";
    }
}

TEST(CalcScore, EachPreviewStartsAgainFromTheSnapshot) {
    GameScreenModel m;
    m.Player = Side::Me;
    m.UserCard = filledColumn({{15, "50"}, {17, "50"}, {19, "50"}});
    setDice(m, {4, 4, 4, 4, 4});

    m.SelectedLine = 4;
    CalcScore(m);
    EXPECT_EQ(m.card.UserScore[4], "20");
    EXPECT_EQ(m.card.UserScore[Row::FiveOfAKind], "150");

    m.SelectedLine = 16;
    CalcScore(m);
    EXPECT_EQ(m.card.UserScore[4], "") << "the earlier preview is open again";
    EXPECT_EQ(m.card.UserScore[Row::Chance], "20");
    EXPECT_EQ(m.card.UserScore[Row::FiveOfAKind], "150") << "the bonus is added once, to a fresh copy";
    EXPECT_EQ(m.card.UserScore[Row::GrandTotal], "170");
}

TEST(CalcScore, TheComputerScoresOnItsLiveColumn) {
    GameScreenModel m;
    m.Player = Side::PC;
    m.UserCard = filledColumn({{3, "9"}});
    m.card.PCScore = filledColumn({{1, "2"}, {7, "2"}, {9, "2"}, {18, "2"}, {19, "2"}});
    setDice(m, {1, 2, 3, 4, 5});
    m.SelectedLine = 5;
    CalcScore(m);
    EXPECT_EQ(m.card.PCScore[1], "2");
    EXPECT_EQ(m.card.PCScore[3], "");
    EXPECT_EQ(m.card.PCScore[5], "5");
    EXPECT_EQ(m.card.PCScore[Row::GrandTotal], "7");
    EXPECT_EQ(m.card.UserScore, Column{});
}

} // namespace
