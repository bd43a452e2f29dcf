/*
 * Tests the two JSON operations on a high-score file, enterResultOp and readScoresOp. Each takes a
 * request object and replies either with the table's fields or with a lone "error" string. The
 * ScoreOps fixture gives every test its own temporary folder and score-file path. Its enter helper
 * builds an enter_result request with a fixed date and a 200 ms lock wait. The tests check the
 * replies against the bytes written, that refused requests and unwritable targets leave nothing
 * behind, that long names are cut, and how a held or ended lock is handled. They also check that
 * anything standing at the lock's path is reported while the game's own screen saves to the user's
 * folder.
 */
#include "sim/score_ops.h"

#include "highscores/high_scores.h"
#include "highscores/score_file.h"
#include "platform/clock.h"
#include "score_test_support.h"
#include "support/in_the_way.h"
#include "support/watchdog.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLockFile>
#include <QSysInfo>

#include <QJsonDocument>
#include <sys/wait.h>
#include <unistd.h>

using namespace quintabble;
using quintabble::test::InTheWay;
using quintabble::test::readBytes;
using quintabble::test::TempFolder;
using quintabble::test::Watchdog;
using quintabble::test::writeBytes;

namespace {

class ScoreOps : public testing::Test {
protected:
    // Members are built in declaration order, so folder must stay above file and path, which are
    // computed from it; the folder and everything in it go away when the test ends.
    TempFolder folder;
    std::filesystem::path file = folder / kScoreFileName;
    QString path = QString::fromStdString(file.string());

    // A lock that another copy holds is waited for this long here, not the game's 3 seconds.
    static constexpr std::chrono::milliseconds kLockWait{200};

    // Every value is sent as a string, and the date is fixed so expected rows can name "5/6/2024".
    QJsonObject enter(const QString& user, const QString& pc, const QString& name) {
        return enterResultOp(QJsonObject{{"op", "enter_result"},
                                         {"file", path},
                                         {"user_final", user},
                                         {"pc_final", pc},
                                         {"name", name},
                                         {"date", "5/6/2024"}},
                             kLockWait);
    }
    // One row as a reply lists it: name, date and score, all strings.
    static QJsonArray entry(const char* name, const char* date, const char* score) {
        return QJsonArray{name, date, score};
    }
};

// Replies list sixteen rows, unused ones as three empty strings; this pads a shorter list to
// match, so emptyEntries({}) gives sixteen empty rows.
QJsonArray emptyEntries(QJsonArray head) {
    while (head.size() < 16) head.append(QJsonArray{"", "", ""});
    return head;
}

TEST_F(ScoreOps, EnterResultEntersAndWritesAsTheScreenDoes) {
    // The name's double quotes come back as single quotes, both in the reply and in the file, and
    // 250 against 180 counts one win for the player.
    const QJsonObject reply = enter("250", "180", "Al \"Ace\"");
    const QJsonObject expected{
        {"me_won", "1"},
        {"pc_won", "0"},
        {"entries", emptyEntries({entry("Al 'Ace'", "5/6/2024", "250"), entry("PC", "5/6/2024", "180")})},
        {"asked_name", true}};
    EXPECT_EQ(reply, expected) << QJsonDocument(reply).toJson().toStdString();
    // The same table built by hand and formatted by formatScoreFile must equal the file's bytes,
    // so the operation writes exactly what the screen would.
    ScoreTable table;
    table.MeGamesWon = "1";
    table.entries[0] = {"Al 'Ace'", "5/6/2024", "250"};
    table.entries[1] = {"PC", "5/6/2024", "180"};
    EXPECT_EQ(readBytes(file), formatScoreFile(table));

    // A total that does not beat the last entry asks no name; an empty name at a prompt is
    // entered as leaving the screen would.
    EXPECT_EQ(enter("0", "5", "Bob").value("asked_name"), false);
    const QJsonObject third = enter("300", "1", "");
    EXPECT_EQ(third.value("asked_name"), true);
    EXPECT_EQ(third.value("entries").toArray().at(0), entry("YOU", "5/6/2024", "300"));
    // Wins add up over the three calls: 250 beats 180 for the player, 0 loses to 5 for the PC, and
    // 300 beats 1 for the player, giving 2 and 1.
    EXPECT_EQ(third.value("me_won"), "2");
    EXPECT_EQ(third.value("pc_won"), "1");
}

TEST_F(ScoreOps, ReadScoresReadsWithoutWriting) {
    // The header is unquoted and only one row is present, and reading must leave these bytes
    // untouched.
    const std::string odd = "3,4\n\"Bo\",\"d\",\"90\"\n";
    writeBytes(file, odd);
    const QJsonObject reply = readScoresOp(QJsonObject{{"op", "read_scores"}, {"file", path}});
    const QJsonObject expected{{"me_won", "3"}, {"pc_won", "4"}, {"entries", emptyEntries({entry("Bo", "d", "90")})}};
    EXPECT_EQ(reply, expected);
    EXPECT_EQ(readBytes(file), odd);

    // This request has no "op" field since readScoresOp is called directly; a missing file reads
    // as no wins and empty rows and is not created.
    const QJsonObject none =
        readScoresOp(QJsonObject{{"file", QString::fromStdString((folder / "none.sco").string())}});
    EXPECT_EQ(none, (QJsonObject{{"me_won", "0"}, {"pc_won", "0"}, {"entries", emptyEntries({})}}));
    EXPECT_FALSE(std::filesystem::exists(folder / "none.sco"));
}

struct BadRequest {
    const char* what;
    QJsonObject request;
    // Lets gtest print a failing case by its label instead of dumping the request.
    friend void PrintTo(const BadRequest& c, std::ostream* out) { *out << c.what; }
};

class ScoreOpsErrors : public ScoreOps, public testing::WithParamInterface<BadRequest> {};

TEST_P(ScoreOpsErrors, AnswerWithAnErrorAndWriteNothing) {
    QJsonObject request = GetParam().request;
    // The parameter values are built at instantiation, before any fixture's folder exists, so
    // cases meant to name the fixture's file carry "FILE" and get the real path here.
    if (request.value("file") == "FILE") request["file"] = path;
    // Only "read_scores" goes to readScoresOp; every other case, including those with no "op",
    // goes to enterResultOp.
    const QJsonObject reply = request.value("op") == "read_scores" ? readScoresOp(request) : enterResultOp(request);
    EXPECT_TRUE(reply.value("error").isString()) << QJsonDocument(reply).toJson().toStdString();
    // The reply holds the error and nothing else: no partial table.
    EXPECT_EQ(reply.size(), 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// Cases are named case0 to case7 by index, as the labels contain spaces that gtest does not accept
// in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreOpsErrors,
    testing::Values(
        BadRequest{"no file", {{"user_final", "1"}, {"pc_final", "2"}, {"name", "A"}, {"date", "d"}}},
        BadRequest{"no date", {{"file", "FILE"}, {"user_final", "1"}, {"pc_final", "2"}, {"name", "A"}}},
        BadRequest{"no name", {{"file", "FILE"}, {"user_final", "1"}, {"pc_final", "2"}, {"date", "d"}}},
        BadRequest{"total as a number",
                   {{"file", "FILE"}, {"user_final", 250}, {"pc_final", "2"}, {"name", "A"}, {"date", "d"}}},
        BadRequest{"empty total",
                   {{"file", "FILE"}, {"user_final", ""}, {"pc_final", "2"}, {"name", "A"}, {"date", "d"}}},
        BadRequest{"empty path", {{"file", ""}, {"user_final", "1"}, {"pc_final", "2"}, {"name", "A"}, {"date", "d"}}},
        BadRequest{"read without file", {{"op", "read_scores"}}},
        BadRequest{"read with a number", {{"op", "read_scores"}, {"file", 3}}}),
    [](const testing::TestParamInfo<BadRequest>& info) { return "case" + std::to_string(info.index); });

TEST_F(ScoreOps, AFileNameWithANulIsRefusedAndCreatesNothing) {
    QString withNul = path;
    withNul += QChar(0);
    withNul += QStringLiteral("x");
    for (const QString& op : {QStringLiteral("enter_result"), QStringLiteral("read_scores")}) {
        const QJsonObject request{{"op", op},        {"file", withNul}, {"user_final", "250"},
                                  {"pc_final", "1"}, {"name", "Ann"},   {"date", "d"}};
        const QJsonObject reply = op == "read_scores" ? readScoresOp(request) : enterResultOp(request);
        EXPECT_EQ(reply, (QJsonObject{{"error", "\"file\" must not contain a NUL character"}}));
    }
    // The folder must stay empty: a name cut short at the NUL would otherwise reach the real score
    // file's path.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
}

// Long names, as an older copy of the game let them be typed: each is cut to what the file keeps,
// so the table never outgrows what its reader reads.
TEST_F(ScoreOps, LongNamesNeverCostTheTableAnEntry) {
    // Sixteen wins scoring 101 to 116, each under a 600-character name of one letter, 'a' for 101
    // up to 'p' for 116.
    for (int i = 0; i < 16; ++i) enter(QString::number(101 + i), "0", QString(600, QChar('a' + i)));
    // A seventeenth win that tops the table, under a 9000-character name.
    const QJsonObject last = enter("500", "0", QString(9000, 'z'));
    ASSERT_FALSE(last.contains("error"));

    const QJsonObject read = readScoresOp(QJsonObject{{"op", "read_scores"}, {"file", path}});
    EXPECT_EQ(read.value("me_won"), "17");
    const QJsonArray entries = read.value("entries").toArray();
    ASSERT_EQ(entries.size(), 16);
    // Names are kept to 32 characters, and the 500 sorts first.
    EXPECT_EQ(entries[0], entry(std::string(32, 'z').c_str(), "5/6/2024", "500"));
    for (int i = 1; i < 16; ++i) {
        const int game = 16 - i; // the games of 116 down to 102; 101 has dropped out
        // For i = 1 the game is 15: letter 'a' + 15 = 'p' and score 116.
        EXPECT_EQ(entries[i], entry(std::string(32, static_cast<char>('a' + game)).c_str(), "5/6/2024",
                                    std::to_string(101 + game).c_str()))
            << i;
    }
    // Sixteen rows with 32-character names keep the whole file under 2000 bytes.
    EXPECT_LT(readBytes(file).size(), 2000u);
}

// The table's lock as another copy holds it (QLockFile, as older copies of the game lock it): a
// lock it does not let go within the wait is an error and the file is left as it was; a lock whose
// process is gone is taken over at once.
TEST_F(ScoreOps, ALockHeldByAnotherCopyIsReportedAndAStaleOneTakenOver) {
    enter("250", "180", "Ann");
    const std::string before = readBytes(file);
    const QString lockPath = path + ".lock";
    {
        QLockFile held(lockPath);
        // The lock is held by this process itself, so enter finds it taken for the whole wait.
        ASSERT_TRUE(held.tryLock(0));
        QElapsedTimer waited;
        waited.start();
        const QJsonObject reply = enter("0", "0", "Bob"); // a drawn game of nothing: one write, no name
        // The operation waited the full 200 ms before giving up.
        EXPECT_GE(waited.elapsed(), kLockWait.count());
        EXPECT_EQ(reply.value("error"),
                  "cannot write \"" + path + "\": another copy of the game kept it locked for more than 0.2 seconds");
        EXPECT_EQ(readBytes(file), before);
    }
    // A lock file left by a process that has ended.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    {
        QFile lock(lockPath);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        // Writes the pid, a program name and this machine's host name, one per line, so the lock
        // reads as held on this host by the ended process.
        lock.write(QByteArray::number(ended) + "\nquintabble-sim\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    QElapsedTimer waited;
    waited.start();
    const QJsonObject reply = enter("300", "1", "Bob");
    // Taking over an ended process's lock needs no wait, so this finishes well under a second.
    EXPECT_LT(waited.elapsed(), 1000);
    EXPECT_FALSE(reply.contains("error")) << reply.value("error").toString().toStdString();
    // The held-lock call counted nothing, so the first call's win plus this 300 against 1 makes 2.
    EXPECT_EQ(reply.value("me_won"), "2");
    EXPECT_FALSE(QFile::exists(lockPath));
}

TEST_F(ScoreOps, AFileThatCannotBeWrittenIsAnError) {
    // A folder with something inside stands at the score file's path, so it can be neither written
    // nor replaced.
    std::filesystem::create_directories(file / "inside");
    const QJsonObject reply = enter("250", "180", "Ann");
    EXPECT_EQ(reply.value("error"), "cannot write \"" + path + "\": it is not a regular file");
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
}

// Whatever stands at the lock's path is named in the report and never waited on; the game's own
// table, which has the user's data folder to fall back on, is saved there.
class ScoreLockInTheWay : public ScoreOps, public testing::WithParamInterface<InTheWay> {};

TEST_P(ScoreLockInTheWay, IsNamedAndTheTableGoesToTheUsersFolder) {
    std::filesystem::path lock = file;
    lock += ".lock";
    // plant puts the case's kind of object at the lock's path, and describe gives the wording the
    // error must use.
    ASSERT_TRUE(plant(GetParam(), lock));
    const std::string what = describe(GetParam());
    {
        const Watchdog watchdog("entering a result with " + what + " at the lock's path");
        const QJsonObject reply = enter("250", "180", "Ann");
        EXPECT_EQ(reply.value("error").toString().toStdString(),
                  "cannot write \"" + file.string() + "\": its lock file \"" + lock.string() + "\" is " + what);
        EXPECT_FALSE(std::filesystem::exists(file));
    }

    const std::filesystem::path own = folder / "user" / kScoreFileName;
    VirtualClock clock;
    Scheduler scheduler(clock);
    ProgramState program{"250", "180", ""};
    ScriptedQuestions questions;
    FixedDate date("5/6/2024");
    LockFileLocks locks(kLockWait);
    {
        const Watchdog watchdog("the game's entry with " + what + " at the lock's path");
        // The screen is given the blocked file twice and its own file in the user's folder third;
        // after OK, paths().write must be that third path.
        HighScores screen(scheduler, program, questions, date, ScoreFilePaths{file, file, own}, &locks);
        screen.load();
        screen.opened();
        clock.runUntilIdle();
        screen.NameBox = "Ann";
        screen.pressOK();
        clock.runUntilIdle();
        EXPECT_TRUE(screen.lastWriteSucceeded()) << screen.lastWriteProblem();
        EXPECT_EQ(screen.paths().write, own);
        scheduler.abandon();
    }
    // The fallback save happens without telling the player anything.
    EXPECT_TRUE(questions.told.empty());
    const std::optional<ScoreTable> saved = loadScoreFile(own);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->MeGamesWon, "1");
    EXPECT_EQ(saved->entries[0], (ScoreEntry{"Ann", "5/6/2024", "250"}));
    // The object at the lock's path is left as it was.
    EXPECT_TRUE(stillThere(GetParam(), lock)) << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreLockInTheWay, testing::ValuesIn(quintabble::test::kInTheWay),
                         [](const auto& info) { return caseName(info.param); });

} // namespace
