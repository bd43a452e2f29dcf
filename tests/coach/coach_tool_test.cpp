// The coach through the engine tool: "advise" from a column, and whole games played the best way
// against the table's own value for a new card and against the computer's games.

#include "test_table.h"

#include "sim_protocol.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <cmath>

using namespace quintabble;

namespace {

// Each request gets its own fresh session, so nothing carries over from one call to the next; the
// compact JSON reply line is parsed back into an object.
QJsonObject ask(const QJsonObject& request) {
    sim::Session session;
    return QJsonDocument::fromJson(sim::handleLine(session, QJsonDocument(request).toJson(QJsonDocument::Compact)))
        .object();
}

// Rows are numbered from 1, so row r goes to index r - 1; every row not given stays "", which the
// coach reads as an open line.
QJsonArray cells(std::initializer_list<std::pair<int, const char*>> scored = {}) {
    QStringList texts(kRows);
    for (const auto& [row, text] : scored) texts[row - 1] = text;
    return QJsonArray::fromStringList(texts);
}

QJsonArray numbers(std::initializer_list<int> values) {
    QJsonArray array;
    for (const int v : values) array.append(v);
    return array;
}

TEST(AdviseOp, ANewCardIsWorthTheTablesValue) {
    // With only a column and no dice or roll, the reply holds nothing but "expected".
    const QJsonObject reply = ask({{"op", "advise"}, {"column", cells()}});
    EXPECT_EQ(reply.keys(), QStringList{"expected"});
    EXPECT_DOUBLE_EQ(reply["expected"].toDouble(), quintabble::testing::testTable().value(coach::CardState{}));
}

TEST(AdviseOp, DuringATurnTheBestHoldLineAndOptions) {
    // Only Chance open, 21 on the card: after roll 1 keep the 5 and the 6.
    const QJsonArray column = cells({{1, "1"},
                                     {2, "2"},
                                     {3, "3"},
                                     {4, "4"},
                                     {5, "5"},
                                     {6, "6"},
                                     {10, "0"},
                                     {11, "0"},
                                     {12, "0"},
                                     {13, "0"},
                                     {14, "0"},
                                     {15, "0"}});
    const QJsonObject first =
        ask({{"op", "advise"}, {"column", column}, {"dice", numbers({1, 4, 5, 6, 2})}, {"roll", 1}});
    // The 21 already on the card plus Chance with three rolls to come, 70/3.
    EXPECT_NEAR(first["expected"].toDouble(), 21 + 70.0 / 3, 1e-4);
    EXPECT_EQ(first["hold"].toArray(), (QJsonArray{false, false, true, true, false}));
    EXPECT_EQ(first["line"].toInt(), 0);
    const QJsonArray options = first["options"].toArray();
    ASSERT_EQ(options.size(), 5);
    EXPECT_EQ(options[0].toObject()["hold"], first["hold"]);
    // The best hold keeps the 5 and the 6 (11 points), with three free dice worth 4.25 each over
    // two more rolls: 21 + 11 + 12.75.
    EXPECT_NEAR(options[0].toObject()["expected"].toDouble(), 21 + 11 + 3 * 4.25, 1e-4);
    // The options come out best first, each worth no more than the one before.
    for (int i = 1; i < options.size(); ++i)
        EXPECT_LE(options[i].toObject()["expected"].toDouble(), options[i - 1].toObject()["expected"].toDouble());

    const QJsonObject last =
        ask({{"op", "advise"}, {"column", column}, {"dice", numbers({1, 4, 5, 6, 2})}, {"roll", 3}});
    // On the last roll the only move left is to score the one open line, Chance (row 16), with all
    // five dice standing.
    EXPECT_EQ(last["line"].toInt(), 16);
    EXPECT_EQ(last["hold"].toArray(), (QJsonArray{true, true, true, true, true}));
    ASSERT_EQ(last["options"].toArray().size(), 1);
    // 21 on the card plus 1 + 4 + 5 + 6 + 2 = 18 for Chance.
    EXPECT_NEAR(last["options"].toArray()[0].toObject()["expected"].toDouble(), 39, 1e-4);
}

TEST(AdviseOp, BadRequestsAreRefused) {
    // Every scorable line is filled, so there is nothing left to advise on.
    const QJsonArray full = cells({{1, "1"},
                                   {2, "2"},
                                   {3, "3"},
                                   {4, "4"},
                                   {5, "5"},
                                   {6, "6"},
                                   {10, "0"},
                                   {11, "0"},
                                   {12, "0"},
                                   {13, "0"},
                                   {14, "0"},
                                   {15, "0"},
                                   {16, "20"}});
    struct Case {
        QJsonObject request;
        const char* error;
    };
    const Case cases[] = {
        {{{"op", "advise"}}, "missing field \"column\""},
        {{{"op", "advise"}, {"column", cells()}, {"dice", numbers({1, 2, 3, 4, 5})}}, "missing field \"roll\""},
        {{{"op", "advise"}, {"column", cells()}, {"roll", 2}}, "missing field \"dice\""},
        {{{"op", "advise"}, {"column", cells()}, {"dice", numbers({1, 2, 3, 4, 5})}, {"roll", 4}},
         "\"roll\" must be a whole number from 1 to 3"},
        {{{"op", "advise"}, {"column", cells({{2, "3"}})}}, "\"column\": line 2 holds \"3\", which it cannot score"},
        {{{"op", "advise"}, {"column", full}, {"dice", numbers({1, 2, 3, 4, 5})}, {"roll", 1}},
         "\"column\" has no open line (a scorable line with \"\")"},
        {{{"op", "simulate"}, {"games", 10}, {"seed", 1}, {"strategy", "best"}},
         "\"strategy\" must be one of \"optimal\""},
        {{{"op", "simulate"}, {"games", 10}, {"seed", 1}, {"strategy", "optimal"}, {"threads", 0}},
         "\"threads\" must be a whole number from 1 to 64"},
        {{{"op", "simulate"}, {"games", 10}, {"seed", 1}, {"strategy", "optimal"}, {"threads", 1000}},
         "\"threads\" must be a whole number from 1 to 64"},
    };
    // The message is streamed as well, so a failure shows which case it was.
    for (const Case& c : cases) EXPECT_EQ(ask(c.request)["error"].toString(), c.error) << c.error;
    // A full column is worth what it holds.
    EXPECT_EQ(ask({{"op", "advise"}, {"column", full}})["expected"].toDouble(), 21 + 20 + 0);
}

TEST(SimulateOptimal, TheSameRequestGivesTheSameGames) {
    const QJsonObject request{{"op", "simulate"}, {"games", 200}, {"seed", 9}, {"strategy", "optimal"}};
    const QJsonObject reply = ask(request);
    // A fixed seed makes the whole run repeatable, down to every field of the reply.
    EXPECT_EQ(reply, ask(request));
    EXPECT_EQ(reply["games"].toInt(), 200);
    double lines = 0;
    for (const QJsonValue v : reply["line_means"].toObject()) lines += v.toDouble();
    // The mean game is the sum of the per-line means plus the 35-point upper bonus weighted by how
    // often it was won.
    EXPECT_NEAR(reply["mean"].toDouble(), lines + 35 * reply["bonus_rate"].toDouble(), 1e-9);
}

TEST(SimulateOptimal, OnThreadsGivesOneReplyForAnyNumberOfThreads) {
    // Only the thread count differs between these requests; the games and seed stay fixed.
    const auto onThreads = [](int threads) {
        return ask({{"op", "simulate"}, {"games", 7}, {"seed", 5}, {"strategy", "optimal"}, {"threads", threads}});
    };
    const QJsonObject one = onThreads(1);
    ASSERT_FALSE(one.contains("error")) << one["error"].toString().toStdString();
    EXPECT_EQ(one["games"].toInt(), 7);
    // Splitting the games over threads must not change the reply, even with more threads (64) than
    // games (7).
    for (const int threads : {2, 3, 64}) EXPECT_EQ(onThreads(threads), one) << threads << " threads";
}

TEST(SimulateOptimal, AgreesWithTheTableAndBeatsTheComputer) {
#ifdef __SANITIZE_ADDRESS__
    constexpr int kGames = 2'000; // the same code, forty times slower: a looser check
#else
    constexpr int kGames = 20'000;
#endif
    const QJsonObject optimal = ask({{"op", "simulate"}, {"games", kGames}, {"seed", 2024}, {"strategy", "optimal"}});
    // The same seed without a strategy plays the computer's own games, for comparison.
    const QJsonObject computer = ask({{"op", "simulate"}, {"games", kGames}, {"seed", 2024}});
    const double expected = ask({{"op", "advise"}, {"column", cells()}})["expected"].toDouble();
    // The standard error of a mean of kGames games is their standard deviation over the square
    // root of the number of games.
    const double standardError = optimal["sd"].toDouble() / std::sqrt(kGames);
    // The optimal play must land within four standard errors of the table's value for a new card.
    EXPECT_NEAR(optimal["mean"].toDouble(), expected, 4 * standardError);
    const double difference = optimal["mean"].toDouble() - computer["mean"].toDouble();
    // The two runs are independent, so the error of their difference is the two errors added in
    // quadrature.
    const double differenceError = std::hypot(standardError, computer["sd"].toDouble() / std::sqrt(kGames));
    // Five standard errors: with games of equal worth a gap this wide comes once in millions.
    EXPECT_GT(difference, 5 * differenceError)
        << "optimal " << optimal["mean"].toDouble() << ", computer " << computer["mean"].toDouble();
}

} // namespace
