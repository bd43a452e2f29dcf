// The Statistics screen in the program, offscreen: every finished game lands in the history and
// shows in the figures; the games not judged yet are judged once the coach's table is there, and
// their costs kept; any game opens in the Game Review; a damaged history is set aside and the
// player told once; the screen is a screen like the others (keys, names).

#include "game_fixture.h"
#include "program_fixture.h"

#include "coach/qt/review_screen.h"
#include "history/history_file.h"
#include "history/qt/statistics_screen.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

using namespace quintabble;

namespace {

const coach::StrategyTable& testTable() {
    static const coach::StrategyTable table = *coach::StrategyTable::load(QUINTABBLE_TEST_TABLE);
    return table;
}

history::FinishedGame playedGame(std::uint64_t seed) {
    quintabble::testing::GameFixture f(seed);
    f.playWholeGame();
    history::FinishedGame game;
    game.playedAt = 1765800000 + static_cast<std::int64_t>(seed) * 3600;
    game.starter = f.m().FirstPlayer == Side::Me ? history::Starter::Player : history::Starter::Computer;
    game.player = f.m().card.UserScore;
    game.pc = f.m().card.PCScore;
    game.record = *f.game.lastGame();
    return game;
}

struct Program : test::Program {
    Program() : test::Program(QUINTABBLE_TEST_TABLE) {}

    frmStatistics* openStatistics() {
        action("mnuStatistics")->trigger();
        settle();
        return qobject_cast<frmStatistics*>(front());
    }
    // Plays a whole game by keys and clicks: three rolls, nothing held, the first open line; then
    // the high scores' name and "Return".
    void playGame() {
        key(Qt::Key_Space); // "Play Game"
        key(Qt::Key_Space); // "NEW GAME"
        playToTheEnd();
        settle();
        ChildScreen* scores = front();
        QTest::mouseClick(scores->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        settle();
        QTest::mouseClick(scores->findChild<QPushButton*>("ReturnButton"), Qt::LeftButton);
        settle();
    }
    // Waits for the screen's games to be judged (the table is read on a thread of its own).
    void waitForCosts(frmStatistics* screen) {
        for (int i = 0; i < 1000 && screen->figures().unjudged > 0; ++i) QTest::qWait(10);
        ASSERT_EQ(screen->figures().unjudged, 0);
    }
};

QString accessibleText(QWidget* widget, QAccessible::Text kind) {
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

} // namespace

// A game played to its end lands in the history, with its columns, its decisions and what they
// cost; the screen counts it, and opens it again in the Game Review.
TEST(Statistics, AFinishedGameLandsAndOpensInTheReview) {
    Program p;
    p.playGame();
    const coach::GameRecord played = *p.game()->game().lastGame();
    {
        history::HistoryFile kept(p.historyFile());
        const std::vector<history::GameSummary> games = kept.summaries();
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].playerTotal, p.m().card.UserScore[kRows].value());
        EXPECT_EQ(games[0].pcTotal, p.m().card.PCScore[kRows].value());
        const std::optional<history::FinishedGame> game = kept.game(games[0].id);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->record, played);
        EXPECT_EQ(game->player, p.m().card.UserScore);
    }
    EXPECT_TRUE(p.questions.told.empty());

    frmStatistics* screen = p.openStatistics();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(p.focus(), screen->focusTarget());
    EXPECT_EQ(screen->figures().games, 1);
    EXPECT_TRUE(screen->games()->text().startsWith("Games played: 1."));
    p.waitForCosts(screen);
    ASSERT_EQ(screen->figures().costs.size(), 1u);
    EXPECT_NEAR(screen->figures().costs[0], coach::judgeSide(testTable(), played.user).cost, 1e-9);

    // Tab to the list of games; Enter opens the game in the review, Escape comes back.
    while (p.focus() != screen->list()) p.key(Qt::Key_Tab);
    p.key(Qt::Key_Return);
    auto* review = qobject_cast<frmReview*>(p.front());
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->record(), played);
    p.key(Qt::Key_Escape);
    EXPECT_EQ(p.front(), screen);
    p.key(Qt::Key_Escape);
    EXPECT_NE(p.front(), screen);
}

// The figures are those of the games kept; games not judged yet are judged, and their costs written
// back; every control has a name, the charts say their numbers, Tab reaches everything.
TEST(Statistics, ShowsTheFiguresOfTheGamesKeptAndJudgesThem) {
    Program p;
    std::vector<history::FinishedGame> games;
    {
        history::HistoryFile kept(p.historyFile());
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            games.push_back(playedGame(seed));
            ASSERT_TRUE(kept.add(games.back(), seed == 2 ? std::optional<double>(7.5) : std::nullopt));
        }
    }
    frmStatistics* screen = p.openStatistics();
    ASSERT_NE(screen, nullptr);
    const history::Statistics expected = history::workOut(history::HistoryFile(p.historyFile()).summaries());
    EXPECT_EQ(screen->figures().games, 4);
    EXPECT_EQ(screen->figures().won, expected.won);
    EXPECT_EQ(screen->totals()->item(1, 0)->text(), QString::number(expected.player.best));
    EXPECT_EQ(screen->totals()->item(2, 1)->text(), QString::number(expected.pc.worst));
    EXPECT_EQ(screen->list()->model()->rowCount(), 4);
    EXPECT_TRUE(screen->spreadChart()->accessibleDescription().contains(QString::number(expected.player.median)));

    p.waitForCosts(screen);
    ASSERT_EQ(screen->figures().costs.size(), 4u);
    EXPECT_EQ(screen->figures().costs[1], 7.5) << "a cost kept is not worked out again";
    for (std::size_t g : {0u, 2u, 3u})
        EXPECT_NEAR(screen->figures().costs[g], coach::judgeSide(testTable(), games[g].record.user).cost, 1e-9);
    EXPECT_TRUE(screen->costChart()->accessibleDescription().contains("Over 4 games"));
    for (const history::GameSummary& g : history::HistoryFile(p.historyFile()).summaries())
        EXPECT_TRUE(g.playerCost) << "the costs are kept in the history";

    // Tab reaches the list, both charts and the buttons, each with a name.
    std::vector<QWidget*> reached;
    for (int i = 0; i < 8; ++i) {
        p.key(Qt::Key_Tab);
        reached.push_back(p.focus());
        EXPECT_FALSE(accessibleText(p.focus(), QAccessible::Name).isEmpty()) << p.focus()->objectName().toStdString();
    }
    for (QWidget* wanted : std::initializer_list<QWidget*>{screen->totals(), screen->list(), screen->costChart(),
                                                           screen->spreadChart(), screen->reviewButton()})
        EXPECT_NE(std::find(reached.begin(), reached.end(), wanted), reached.end())
            << wanted->objectName().toStdString();
}

// A history that is not a database is set aside and the player told once; the game lands in a new
// one.
TEST(Statistics, ADamagedHistoryIsSetAsideAndThePlayerToldOnce) {
    Program p;
    std::ofstream(p.historyFile(), std::ios::binary) << "these are not the games you are looking for";
    p.playGame();
    ASSERT_EQ(p.questions.told.size(), 1u);
    EXPECT_NE(p.questions.told[0].second.find("has been kept as"), std::string::npos);
    EXPECT_EQ(history::HistoryFile(p.historyFile()).summaries().size(), 1u);
    frmStatistics* screen = p.openStatistics();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->figures().games, 1);
    EXPECT_EQ(p.questions.told.size(), 1u);
}
