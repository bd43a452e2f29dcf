// The engine tool's protocol: each operation answered from the game's own engine, bad requests
// answered with an error, and the built tool answering line by line.

#include "sim_engine.h"
#include "sim_protocol.h"
#include "support/game_table.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>

using namespace quintabble;
using namespace quintabble::testing;

namespace {

// Each request gets a fresh Session, so nothing carries over between asks. The reply must be one
// line, since the tool answers each request with one line. A reply that does not parse as a JSON
// object comes back as an empty object and fails the checks that follow.
QJsonObject ask(const QByteArray& line) {
    sim::Session session;
    const QByteArray reply = sim::handleLine(session, line);
    EXPECT_FALSE(reply.contains('\n')) << reply.toStdString();
    return QJsonDocument::fromJson(reply).object();
}

// Compact writing keeps the request on one line, as the tool reads it.
QJsonObject ask(const QJsonObject& request) { return ask(QJsonDocument(request).toJson(QJsonDocument::Compact)); }

// Rows 1 to kRows in order, each line's text as stored, with an empty string for an open line.
QJsonArray jsonColumn(const Column& column) {
    QJsonArray array;
    for (int r = 1; r <= kRows; ++r) array.append(QString::fromStdString(column[r]));
    return array;
}

QJsonArray numbers(std::initializer_list<double> values) {
    QJsonArray array;
    for (const double v : values) array.append(v);
    return array;
}

// The same for a computed list, such as the draws built by drawsForRoll.
QJsonArray numbers(const std::vector<double>& values) {
    QJsonArray array;
    for (const double v : values) array.append(v);
    return array;
}

// One JSON bool per character, true for '1': "11110" gives four trues and a false.
QJsonArray bools(const char* pattern) {
    QJsonArray array;
    for (const char* p = pattern; *p; ++p) array.append(*p == '1');
    return array;
}

TEST(EngineTool, ScoreOnTheComputerColumnWithTheExtraBonus) {
    const QJsonObject reply =
        ask(QJsonObject{{"op", "score"},
                        {"player", "PC"},
                        {"column", jsonColumn(filledColumn({{15, "50"}, {17, "50"}, {19, "50"}}))},
                        {"dice", numbers({2, 2, 2, 2, 2})},
                        {"line", 13}});
    Column expected = filledColumn({{13, "30"}, {15, "150"}, {17, "180"}, {19, "180"}});
    EXPECT_EQ(reply["column"].toArray(), jsonColumn(expected));
    EXPECT_EQ(reply["line_score"].toInt(), 30);
    EXPECT_EQ(reply["extra_bonus"].toInt(), 100);
    EXPECT_EQ(reply["message2"].toString(), "SCORE  30 FOR A LOW STRAIGHT");
    EXPECT_EQ(reply["message3"].toString(), "PLUS 100 FOR EXTRA QUINTABBLE");
}

TEST(EngineTool, ScoreForTheHumanWithoutBonusLeavesMessageThreeUnwritten) {
    const QJsonObject reply =
        ask(QJsonObject{{"op", "score"},
                        {"player", "ME"},
                        {"column", jsonColumn(filledColumn({{1, "3"}, {7, "3"}, {9, "3"}, {18, "3"}, {19, "3"}}))},
                        {"dice", numbers({3, 3, 3, 4, 6})},
                        {"line", 3}});
    EXPECT_EQ(reply["column"].toArray(),
              jsonColumn(filledColumn({{1, "3"}, {3, "9"}, {7, "12"}, {9, "12"}, {18, "12"}, {19, "12"}})));
    EXPECT_EQ(reply["message2"].toString(), "SCORE  9 FOR THREE THREES");
    EXPECT_TRUE(reply.contains("message3"));
    // message3 is sent as null, not left out, when there is no bonus to announce.
    EXPECT_TRUE(reply["message3"].isNull());
    EXPECT_EQ(reply["extra_bonus"].toInt(), 0);
}

TEST(EngineTool, DecideReportsTheLineTheMarkersAndTheTurnFacts) {
    // Four sixes on roll 1 of an empty card give no line, the sixes held, and the facts of round
    // 1.
    const QJsonObject keep = ask(QJsonObject{
        {"op", "decide"}, {"column", jsonColumn({})}, {"dice", numbers({6, 6, 6, 6, 2})}, {"roll", 1}, {"round", 1}});
    EXPECT_EQ(keep["line"].toInt(), 0);
    EXPECT_EQ(keep["held"].toArray(), bools("11110"));
    EXPECT_EQ(keep["face_wanted"].toArray(), numbers({1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(keep["four_wanted"].toArray(), numbers({0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(keep["upper_forecast"].toInt(), 84);
    EXPECT_EQ(keep["bonus_in_reach"].toInt(), 1);

    // The end-of-turn choice runs on roll 3.
    const QJsonObject last = ask(QJsonObject{{"op", "decide"},
                                             {"column", jsonColumn(filledColumn({{5, "0"}, {6, "0"}}))},
                                             {"dice", numbers({1, 1, 2, 3, 6})},
                                             {"roll", 3},
                                             {"round", 3}});
    EXPECT_EQ(last["line"].toInt(), 1);
    EXPECT_EQ(last["held"].toArray(), bools("00000"));
    EXPECT_EQ(last["upper_forecast"].toInt(), 40);
    EXPECT_EQ(last["bonus_in_reach"].toInt(), 0);
    EXPECT_EQ(last["pair_low"].toInt(), 1);
    EXPECT_EQ(last["pair_high"].toInt(), 0);
}

// drawsForRoll supplies two draws for each die rolled. frames gives one frame per die, each from 1
// to 24 as the bad-request case requires.
QJsonObject turn(const Column& card, int round, const std::vector<double>& randoms) {
    return ask(QJsonObject{{"op", "turn"},
                           {"column", jsonColumn(card)},
                           {"round", round},
                           {"frames", numbers({1, 5, 9, 13, 17})},
                           {"randoms", numbers(randoms)}});
}

TEST(EngineTool, TurnStoppingEarlyOnFiveSixes) {
    // Ten draws that land all five dice on 6, so the first roll is five sixes.
    const QJsonObject reply = turn({}, 1, drawsForRoll({{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}}));
    ASSERT_FALSE(reply.contains("error")) << reply["error"].toString().toStdString();
    EXPECT_EQ(reply["line"].toInt(), 15);
    EXPECT_EQ(reply["line_score"].toInt(), 50);
    EXPECT_EQ(reply["roll_count"].toInt(), 1);
    EXPECT_EQ(reply["column"].toArray(), jsonColumn(filledColumn({{15, "50"}, {17, "50"}, {19, "50"}})));
    const QJsonArray rolls = reply["rolls"].toArray();
    ASSERT_EQ(rolls.size(), 1);
    // The only roll: its dice, each die's resting frame, all five held, and no message.
    EXPECT_EQ(rolls[0]["dice"].toArray(), numbers({6, 6, 6, 6, 6}));
    EXPECT_EQ(rolls[0]["frames"].toArray(), numbers({13, 13, 13, 13, 13}));
    EXPECT_EQ(rolls[0]["held"].toArray(), bools("11111"));
    EXPECT_EQ(rolls[0]["message2"].toString(), "");
    QJsonArray messages;
    for (const char* m : {"*****    PC's  TURN    *****", "SCORE  50 FOR QUINTABBLE", "", ""}) messages.append(m);
    EXPECT_EQ(reply["messages"].toArray(), messages);
    QJsonArray sounds;
    for (const char* s : {"shakedice", "RollDice", "RollDiceEnd", "tada"}) sounds.append(s);
    EXPECT_EQ(reply["sounds"].toArray(), sounds);
}

TEST(EngineTool, TurnOfThreeRolls) {
    std::vector<double> randoms;
    // Three rolls of draws in turn: all five dice twice, then only dice 1, 2 and 5, since dice 3
    // and 4 (the sixes) are held after the second roll.
    for (const auto& roll :
         {drawsForRoll({{1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}}),
          drawsForRoll({{1, 2}, {2, 3}, {3, 6}, {4, 6}, {5, 1}}), drawsForRoll({{1, 1}, {2, 2}, {5, 3}})})
        randoms.insert(randoms.end(), roll.begin(), roll.end());
    const QJsonObject reply = turn(filledColumn({{13, "30"}}), 2, randoms);
    ASSERT_FALSE(reply.contains("error")) << reply["error"].toString().toStdString();
    EXPECT_EQ(reply["line"].toInt(), 1);
    EXPECT_EQ(reply["roll_count"].toInt(), 4);
    const QJsonArray rolls = reply["rolls"].toArray();
    ASSERT_EQ(rolls.size(), 3);
    // The first roll holds nothing; the second holds the pair of sixes, dice 3 and 4.
    EXPECT_EQ(rolls[0]["message2"].toString(), "HOLDING NONE");
    EXPECT_EQ(rolls[0]["held"].toArray(), bools("00000"));
    EXPECT_EQ(rolls[1]["dice"].toArray(), numbers({2, 3, 6, 6, 1}));
    EXPECT_EQ(rolls[1]["held"].toArray(), bools("00110"));
    EXPECT_EQ(rolls[1]["message2"].toString(), "");
    EXPECT_EQ(rolls[2]["dice"].toArray(), numbers({1, 2, 6, 6, 3}));
    EXPECT_EQ(rolls[2]["held"].toArray(), bools("00000"));
    EXPECT_EQ(reply["sounds"].toArray().size(), 9);
}

TEST(EngineTool, TurnChoosingOnTheThirdRollKeepsRollCountThree) {
    std::vector<double> randoms;
    for (const auto& roll : {drawsForRoll({{1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}}),
                             drawsForRoll({{1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}}),
                             drawsForRoll({{1, 2}, {2, 2}, {3, 2}, {4, 5}, {5, 5}})})
        randoms.insert(randoms.end(), roll.begin(), roll.end());
    const QJsonObject reply = turn(filledColumn({{13, "30"}}), 2, randoms);
    EXPECT_EQ(reply["line"].toInt(), 12);
    EXPECT_EQ(reply["roll_count"].toInt(), 3);
    EXPECT_EQ(reply["rolls"].toArray().size(), 3);
}

TEST(EngineTool, SimulateOnThreadsGivesOneReplyForAnyNumberOfThreads) {
    // Each call runs 41 games from seed 11 on the given number of threads.
    const auto onThreads = [](int games, int threads) {
        return ask(QJsonObject{{"op", "simulate"}, {"games", games}, {"seed", 11}, {"threads", threads}});
    };
    // More threads than games, uneven shares, and one thread: the same games, the same totals.
    const QJsonObject one = onThreads(41, 1);
    ASSERT_FALSE(one.contains("error"));
    EXPECT_EQ(one["games"].toInt(), 41);
    // Whole replies compare equal, so the games and totals do not depend on how they are split
    // over threads, even when threads outnumber games.
    for (const int threads : {2, 3, 64}) EXPECT_EQ(onThreads(41, threads), one) << threads << " threads";

    const QJsonObject lines = one["line_means"].toObject();
    double sum = 0;
    for (const int r : kScorableLines) sum += lines[QString::number(r)].toDouble();
    // The mean is the sum of the thirteen line means plus 35 times bonus_rate, the share of games
    // that earned the upper bonus.
    EXPECT_NEAR(one["mean"].toDouble(), sum + 35 * one["bonus_rate"].toDouble(), 1e-9);
    EXPECT_GT(one["sd"].toDouble(), 0.0);
    // A single game has no spread.
    EXPECT_EQ(onThreads(1, 1)["sd"].toDouble(), 0.0);
}

// Nobody reviews a run of games, so none of its turns is recorded: a record kept for them would
// pile up for as long as the run lasts, or at best be copied for nothing on every turn.
TEST(EngineTool, ARunOfGamesKeepsNoRecord) {
    // playComputerGames plays whole games on one engine and adds them to the tally; afterwards
    // both players' records are still empty.
    sim::Engine engine;
    sim::Tally tally;
    sim::playComputerGames(engine, 3, tally);
    EXPECT_EQ(tally.games, 3);
    EXPECT_TRUE(engine.game.record().pc.empty());
    EXPECT_TRUE(engine.game.record().user.empty());
}

TEST(EngineTool, TurnWhoseRandomsRunOutIsAnError) {
    // Three numbers fall short of two draws for each of five dice; the error names how many were
    // given.
    const QJsonObject reply = turn({}, 1, {0.5, 0.5, 0.5});
    EXPECT_EQ(reply["error"].toString(), "\"randoms\" ran out: the turn needed more than 3 numbers");
}

TEST(EngineTool, SimulateIsRepeatableAndAddsUp) {
    const QJsonObject request{{"op", "simulate"}, {"games", 200}, {"seed", 7}};
    // The same request twice gives the same reply, and a different seed gives a different mean.
    const QJsonObject a = ask(request);
    const QJsonObject b = ask(request);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a["games"].toInt(), 200);
    EXPECT_NE(ask(QJsonObject{{"op", "simulate"}, {"games", 200}, {"seed", 8}})["mean"], a["mean"]);

    // The grand total is the lines plus the upper bonus; line 15 carries the extra bonuses.
    const QJsonObject lines = a["line_means"].toObject();
    // One mean per scorable line: 1 to 6 and 10 to 16.
    EXPECT_EQ(lines.size(), 13);
    double sum = 0;
    for (const int r : kScorableLines) sum += lines[QString::number(r)].toDouble();
    EXPECT_NEAR(a["mean"].toDouble(), sum + 35 * a["bonus_rate"].toDouble(), 1e-9);
    EXPECT_GE(lines["15"].toDouble(), a["extra_bonus_mean"].toDouble());
    // Loose bounds for 200 games of the computer's play.
    EXPECT_GT(a["mean"].toDouble(), 150);
    EXPECT_LT(a["mean"].toDouble(), 350);
    EXPECT_GT(a["sd"].toDouble(), 0);
}

TEST(EngineTool, BadRequestsGetAnError) {
    // empty19 is a column with every line open; full has every scorable line filled with 0, so it
    // has no open line.
    const QJsonArray empty19 = jsonColumn({});
    const QJsonArray full = jsonColumn(allFilledBut({}));
    // Each case pairs a request line with the start of the expected error. Only the start is
    // compared, since some errors go on with detail such as the parser's message or the upper
    // limit.
    const struct {
        QByteArray line;
        const char* error;
    } cases[] = {
        {"{\"op\":", "not valid JSON: "},
        {"", "not valid JSON: "},
        {"[1,2]", "a request must be a JSON object"},
        {"{\"dice\":[1,2,3,4,5]}", "missing field \"op\""},
        {"{\"op\":\"fly\"}", "unknown op \"fly\""},
        {"{\"op\":\"score\",\"player\":\"PC\",\"dice\":[1,2,3,4,5],\"line\":1}", "missing field \"column\""},
        {"{\"op\":\"score\",\"player\":\"YOU\"}", "\"player\" must be one of \"ME\", \"PC\""},
        {"{\"op\":\"decide\",\"column\":[\"\"],\"dice\":[1,2,3,4,5],\"roll\":1,\"round\":1}", "\"column\" must be"},
        {"{\"op\":\"decide\",\"column\":[\"x\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
         "\"\",\"\","
         "\"\",\"\"],\"dice\":[1,2,3,4,5],\"roll\":1,\"round\":1}",
         "\"column\" must be"},
        {QJsonDocument(
             QJsonObject{
                 {"op", "decide"}, {"column", empty19}, {"dice", numbers({1, 2, 3, 4, 7})}, {"roll", 1}, {"round", 1}})
             .toJson(QJsonDocument::Compact),
         "\"dice\" must be an array of 5 whole numbers from 1 to 6"},
        {QJsonDocument(
             QJsonObject{
                 {"op", "decide"}, {"column", empty19}, {"dice", numbers({1, 2, 3, 4})}, {"roll", 1}, {"round", 1}})
             .toJson(QJsonDocument::Compact),
         "\"dice\" must be"},
        {QJsonDocument(
             QJsonObject{
                 {"op", "decide"}, {"column", empty19}, {"dice", numbers({1, 2, 3, 4, 5})}, {"roll", 4}, {"round", 1}})
             .toJson(QJsonDocument::Compact),
         "\"roll\" must be a whole number from 1 to 3"},
        {QJsonDocument(QJsonObject{{"op", "decide"},
                                   {"column", empty19},
                                   {"dice", numbers({1, 2, 3, 4, 5})},
                                   {"roll", 1.5},
                                   {"round", 1}})
             .toJson(QJsonDocument::Compact),
         "\"roll\" must be"},
        {QJsonDocument(
             QJsonObject{
                 {"op", "decide"}, {"column", empty19}, {"dice", numbers({1, 2, 3, 4, 5})}, {"roll", 1}, {"round", 0}})
             .toJson(QJsonDocument::Compact),
         "\"round\" must be a whole number from 1 to 13"},
        {QJsonDocument(
             QJsonObject{
                 {"op", "decide"}, {"column", full}, {"dice", numbers({1, 2, 3, 4, 5})}, {"roll", 1}, {"round", 13}})
             .toJson(QJsonDocument::Compact),
         "\"column\" has no open line"},
        {QJsonDocument(QJsonObject{{"op", "score"},
                                   {"player", "PC"},
                                   {"column", empty19},
                                   {"dice", numbers({1, 2, 3, 4, 5})},
                                   {"line", 8}})
             .toJson(QJsonDocument::Compact),
         "\"line\" must be a scorable line: 1 to 6 or 10 to 16"},
        {QJsonDocument(QJsonObject{{"op", "score"},
                                   {"player", "PC"},
                                   {"column", jsonColumn(filledColumn({{3, "9"}}))},
                                   {"dice", numbers({1, 2, 3, 4, 5})},
                                   {"line", 3}})
             .toJson(QJsonDocument::Compact),
         "line 3 is not open in \"column\""},
        {QJsonDocument(QJsonObject{{"op", "turn"},
                                   {"column", empty19},
                                   {"round", 1},
                                   {"frames", numbers({1, 2, 3, 4, 25})},
                                   {"randoms", numbers({0.5})}})
             .toJson(QJsonDocument::Compact),
         "\"frames\" must be an array of 5 whole numbers from 1 to 24"},
        {QJsonDocument(QJsonObject{{"op", "turn"},
                                   {"column", empty19},
                                   {"round", 1},
                                   {"frames", numbers({1, 2, 3, 4, 5})},
                                   {"randoms", numbers({0.5, 1.0})}})
             .toJson(QJsonDocument::Compact),
         "\"randoms\" must be an array of numbers r with 0 <= r < 1"},
        {"{\"op\":\"simulate\",\"games\":0,\"seed\":1}", "\"games\" must be a whole number from 1 to"},
        {"{\"op\":\"simulate\",\"games\":10,\"seed\":-1}", "\"seed\" must be a whole number from 0 to"},
        {"{\"op\":\"simulate\",\"games\":10}", "missing field \"seed\""},
        {"{\"op\":\"simulate\",\"games\":10,\"seed\":1,\"threads\":0}", "\"threads\" must be a whole number from 1 to"},
    };
    for (const auto& c : cases) {
        const QJsonObject reply = ask(c.line);
        ASSERT_TRUE(reply.contains("error")) << c.line.toStdString();
        // A bad request gets an object holding the error and no other field.
        EXPECT_EQ(reply.size(), 1);
        EXPECT_TRUE(reply["error"].toString().startsWith(c.error))
            << c.line.toStdString() << "\n  got: " << reply["error"].toString().toStdString();
    }
}

// Every registered operation has a handler and checks its fields, so a request with only its op is
// refused for a missing field.
TEST(EngineTool, EveryOperationHasAName) {
    for (const sim::Operation& op : sim::operations()) {
        EXPECT_NE(op.handler, nullptr);
        sim::Session session;
        // An empty request of each operation is refused for its first missing field.
        const QByteArray reply = sim::handleLine(session, QByteArray("{\"op\":\"") + op.name + "\"}");
        EXPECT_TRUE(reply.startsWith("{\"error\":\"missing field")) << op.name << ": " << reply.toStdString();
    }
}

// The built tool answers each line as it comes, before the next is written, and goes on past
// a bad line.
TEST(EngineToolProgram, AnswersLineByLine) {
    QProcess tool;
    // The built tool runs as its own process and is spoken to over standard input and output.
    tool.start(QUINTABBLE_SIM_PATH, QStringList{});
    ASSERT_TRUE(tool.waitForStarted(10000));
    const QByteArray requests[] = {
        "{\"op\":\"score\",\"player\":\"PC\",\"column\":[\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\"],\"dice\":[3,3,3,4,6],\"line\":3}\n",
        "not json\n",
        // Longer than any request may be: answered, not read, and the tool goes on.
        QByteArray(sim::kMaxLineBytes + 100, '[') + "\n",
        "{\"op\":\"simulate\",\"games\":3,\"seed\":5}\n",
    };
    std::vector<QJsonObject> replies;
    // Each request is written and its reply read before the next is written, so a reply that
    // waited for later input would time out.
    for (const QByteArray& request : requests) {
        tool.write(request);
        while (!tool.canReadLine())
            ASSERT_TRUE(tool.waitForReadyRead(10000)) << "no reply to " << request.toStdString();
        // readLine keeps the line end, which shows the reply was complete.
        const QByteArray line = tool.readLine();
        ASSERT_TRUE(line.endsWith('\n'));
        replies.push_back(QJsonDocument::fromJson(line).object());
    }
    // Closing input lets the tool finish; it must exit with 0 and write nothing beyond the four
    // replies.
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(tool.readAll(), QByteArray());

    EXPECT_EQ(replies[0]["message2"].toString(), "SCORE  9 FOR THREE THREES");
    EXPECT_TRUE(replies[1]["error"].toString().startsWith("not valid JSON"));
    // The line over the limit is answered with this error alone.
    EXPECT_EQ(replies[2], (QJsonObject{{"error", "line longer than 1048576 bytes"}}));
    EXPECT_EQ(replies[3]["games"].toInt(), 3);
}

// A line of exactly the limit is read as any other; the last line needs no line end.
TEST(EngineToolProgram, ReadsALineAsLongAsTheLimitAndALastLineWithoutItsEnd) {
    QProcess tool;
    tool.start(QUINTABBLE_SIM_PATH, QStringList{});
    ASSERT_TRUE(tool.waitForStarted(10000));
    // A request padded with spaces, which JSON allows, to exactly kMaxLineBytes before its line
    // end.
    QByteArray padded = "{\"op\":\"simulate\",\"games\":1,\"seed\":2}";
    padded += QByteArray(static_cast<qsizetype>(sim::kMaxLineBytes) - padded.size(), ' ');
    // The second request has no line end; closing input is what ends it.
    tool.write(padded + "\n{\"op\":\"simulate\",\"games\":2,\"seed\":2}");
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(20000));
    const QList<QByteArray> lines = tool.readAll().split('\n');
    // Splitting at each line end leaves an empty last piece after the second reply.
    ASSERT_EQ(lines.size(), 3); // two replies, each ending in a line end
    // Replies come in request order: one game, then two.
    EXPECT_EQ(QJsonDocument::fromJson(lines[0]).object()["games"].toInt(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(lines[1]).object()["games"].toInt(), 2);
}

} // namespace
