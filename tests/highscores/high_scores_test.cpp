#include "highscores/high_scores.h"

#include "highscores/score_file.h"
#include "score_test_support.h"
#include "scoring/scorecard.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace quintabble;
using quintabble::test::readBytes;
using quintabble::test::TempFolder;
using quintabble::test::writeBytes;

namespace {

const std::string kToday = "5/6/2024";
const std::string kOld = "1/1/2020";

struct Row {
    std::string name;
    std::string score;
    std::string date = kOld;
};

// A table from its counters and rows (the rest empty); the dates default to an old day.
ScoreTable tableOf(const std::string& me, const std::string& pc, const std::vector<Row>& rows) {
    ScoreTable table;
    table.MeGamesWon = me;
    table.PCGamesWon = pc;
    for (std::size_t i = 0; i < rows.size(); ++i) table.entries[i] = {rows[i].name, rows[i].date, rows[i].score};
    return table;
}

// Sixteen old entries of the given scores, named E0, E1, ...
std::vector<Row> fullTable(const std::vector<int>& scores) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < scores.size(); ++i)
        rows.push_back({"E" + std::to_string(i), std::to_string(scores[i])});
    return rows;
}

class HighScoresTest : public testing::Test {
protected:
    ~HighScoresTest() override {
        scheduler.abandon();
        screen.reset();
    }

    TempFolder folder;
    std::filesystem::path file = folder / kScoreFileName;
    VirtualClock clock;
    Scheduler scheduler{clock};
    ProgramState program;
    ScriptedQuestions questions;
    FixedDate date{kToday};
    std::unique_ptr<HighScores> screen;
    int closes = 0;

    void storeFile(const ScoreTable& table) { writeBytes(file, formatScoreFile(table)); }
    std::string fileBytes() const { return readBytes(file); }

    // Opens the screen as the main window does: load, show, then the steps after showing.
    void open(const std::string& userFinal = "", const std::string& pcFinal = "") {
        program.UserFinal = userFinal;
        program.PCFinal = pcFinal;
        screen = std::make_unique<HighScores>(scheduler, program, questions, date, ScoreFilePaths{file, file});
        screen->closeRequested = [this] { ++closes; };
        screen->load();
        screen->opened();
        clock.runUntilIdle();
    }
    void type(const std::string& name) { screen->NameBox = name; }
    void clickOK() {
        screen->pressOK();
        clock.runUntilIdle();
    }
    void clickReturn() {
        screen->pressReturn();
        clock.runUntilIdle();
    }
    // The table with the "new" marks taken off, as the file keeps it.
    ScoreTable stored() const {
        ScoreTable table = screen->table;
        table.isNew.fill(false);
        return table;
    }
};

// --- entering a result ------------------------------------------------------------------------

struct ResultCase {
    const char* what;
    friend void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.what; }
    std::vector<Row> before;
    std::string userFinal, pcFinal;
    bool asksName;
    std::string meWon, pcWon;
    std::vector<Row> after;
};

class EnterResult : public HighScoresTest, public testing::WithParamInterface<ResultCase> {};

TEST_P(EnterResult, CountsTheWinInsertsQualifyingTotalsAndWritesTheFile) {
    const ResultCase& c = GetParam();
    storeFile(tableOf("4", "6", c.before));
    open(c.userFinal, c.pcFinal);
    EXPECT_EQ(screen->waitingForName(), c.asksName);
    if (c.asksName) {
        type("Ann");
        clickOK();
    }
    EXPECT_FALSE(screen->waitingForName());
    const ScoreTable expected = tableOf(c.meWon, c.pcWon, c.after);
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(fileBytes(), formatScoreFile(expected));
    EXPECT_EQ(program.UserFinal, "");
    EXPECT_EQ(program.PCFinal, "");
}

const std::vector<int> kFull{300, 280, 260, 250, 240, 230, 220, 200, 200, 200, 190, 180, 170, 160, 150, 100};

INSTANTIATE_TEST_SUITE_P(
    Cases, EnterResult,
    testing::Values(
        ResultCase{"user wins, both enter, user first",
                   {},
                   "250",
                   "180",
                   true,
                   "5",
                   "6",
                   {{"Ann", "250", kToday}, {"PC", "180", kToday}}},
        ResultCase{"computer wins, both enter, computer first",
                   {},
                   "240",
                   "260",
                   true,
                   "4",
                   "7",
                   {{"PC", "260", kToday}, {"Ann", "240", kToday}}},
        ResultCase{"draw: no counter, only the user's total",
                   {{"X", "50"}},
                   "200",
                   "200",
                   true,
                   "4",
                   "6",
                   {{"Ann", "200", kToday}, {"X", "50"}}},
        ResultCase{"a total equal to the last entry does not enter", fullTable(kFull), "100", "90", false, "5", "6",
                   fullTable(kFull)},
        ResultCase{"a total of 0 never enters", {}, "0", "0", false, "4", "6", {}},
        [] {
            // Equal to three entries in the middle: placed below them, the last one drops out.
            std::vector<Row> after = fullTable(kFull);
            after.insert(after.begin() + 10, Row{"Ann", "200", kToday});
            after.pop_back();
            return ResultCase{"ties go below", fullTable(kFull), "200", "120", true, "5", "6", after};
        }(),
        [] {
            // The user's 155 pushes out 100; the computer's 120 then no longer beats the last (150).
            std::vector<Row> after = fullTable(kFull);
            after.insert(after.begin() + 14, Row{"Ann", "155", kToday});
            after.pop_back();
            return ResultCase{
                "the winner's entry can shut out the loser's", fullTable(kFull), "155", "120", true, "5", "6", after};
        }(),
        [] {
            std::vector<Row> after = fullTable(kFull);
            after.insert(after.begin() + 15, Row{"PC", "120", kToday});
            after.pop_back();
            return ResultCase{
                "only the computer's total enters", fullTable(kFull), "90", "120", false, "4", "7", after};
        }(),
        ResultCase{"values by their leading number",
                   {{"X", "150 pts"}},
                   "149x",
                   " 160",
                   true,
                   "4",
                   "7",
                   {{"PC", " 160", kToday}, {"X", "150 pts"}, {"Ann", "149x", kToday}}}),
    [](const testing::TestParamInfo<ResultCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(HighScoresTest, FirstGameEverCreatesTheFile) {
    open("250", "180");
    EXPECT_EQ(screen->NameLabel, "You have a New High Score of 250. Type your name then click OK.");
    EXPECT_TRUE(screen->promptVisible);
    EXPECT_EQ(screen->focus, ScoresFocus::NameBox);
    type("Ann");
    clickOK();
    EXPECT_FALSE(screen->promptVisible);
    EXPECT_EQ(screen->focus, ScoresFocus::ReturnButton);
    EXPECT_EQ(
        fileBytes(), "\"1\",\"0\"\r\n\"Ann\",\"5/6/2024\",\"250\"\r\n\"PC\",\"5/6/2024\",\"180\"\r\n" + [] {
            std::string rest;
            for (int i = 0; i < 14; ++i) rest += "\"\",\"\",\"\"\r\n";
            return rest;
        }());
    // The new entries are green, the others are not.
    EXPECT_TRUE(screen->table.isNew[0]);
    EXPECT_TRUE(screen->table.isNew[1]);
    EXPECT_FALSE(screen->table.isNew[2]);
}

TEST_F(HighScoresTest, CounterTextsAreCountedByTheirLeadingNumber) {
    storeFile(tableOf("7x", "", {}));
    open("0", "5");
    EXPECT_EQ(screen->table.MeGamesWon, "7x");
    EXPECT_EQ(screen->table.PCGamesWon, "1");
}

TEST_F(HighScoresTest, ViewingWithoutAResultNeverWritesTheFile) {
    // Not in the writer's form, so any rewrite would show.
    const std::string odd = "3,4\n\"Bo\",\"d\",\"90\"\n";
    writeBytes(file, odd);
    for (const auto& [user, pc] : std::vector<std::pair<std::string, std::string>>{{"", ""}, {"250", ""}, {"", "9"}}) {
        open(user, pc);
        EXPECT_EQ(screen->table.entries[0].name, "Bo");
        EXPECT_FALSE(screen->nameWasAsked());
        EXPECT_EQ(screen->focus, ScoresFocus::ReturnButton);
        EXPECT_EQ(fileBytes(), odd);
    }
    std::filesystem::remove(file);
    open();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(screen->table, ScoreTable{});
}

// --- the name prompt --------------------------------------------------------------------------

TEST_F(HighScoresTest, OkWithAnEmptyNameDoesNothing) {
    open("250", "180");
    clickOK();
    EXPECT_TRUE(screen->waitingForName());
    EXPECT_TRUE(screen->promptVisible);
    type("Ann");
    clickOK();
    EXPECT_FALSE(screen->waitingForName());
    EXPECT_EQ(screen->table.entries[0].name, "Ann");
}

TEST_F(HighScoresTest, TheNameBoxOffersTheNameTypedLastTime) {
    open("250", "180");
    EXPECT_EQ(screen->NameBox, "");
    type("Ann");
    clickOK();
    open("260", "100");
    EXPECT_EQ(screen->NameBox, "Ann");
    clickOK();
    EXPECT_EQ(screen->table.entries[0], (ScoreEntry{"Ann", kToday, "260"}));
    EXPECT_EQ(program.LastEnteredName, "Ann");
}

TEST_F(HighScoresTest, ADoubleQuoteInANameBecomesAnApostrophe) {
    open("250", "180");
    type("Al \"Ace\" B");
    clickOK();
    EXPECT_EQ(screen->table.entries[0].name, "Al 'Ace' B");
    EXPECT_EQ(program.LastEnteredName, "Al 'Ace' B");
    open();
    EXPECT_EQ(screen->table.entries[0].name, "Al 'Ace' B");
    EXPECT_EQ(screen->table.entries[1].name, "PC");
    EXPECT_EQ(screen->table.entries[1].score, "180");
}

struct ReturnCase {
    const char* what;
    friend void PrintTo(const ReturnCase& c, std::ostream* out) { *out << c.what; }
    std::string lastName, typed, entered, lastNameAfter;
};

class ReturnAtThePrompt : public HighScoresTest, public testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnAtThePrompt, EntersTheTotalBeforeTheScreenCloses) {
    const ReturnCase& c = GetParam();
    program.LastEnteredName = c.lastName;
    open("250", "180");
    type(c.typed);
    screen->pressReturn();
    EXPECT_EQ(closes, 0); // not before the total is in
    clock.runUntilIdle();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen->waitingForName());
    EXPECT_EQ(scheduler.waitersAlive(), 0u);
    EXPECT_EQ(program.LastEnteredName, c.lastNameAfter);
    const ScoreTable expected = tableOf("1", "0", {{c.entered, "250", kToday}, {"PC", "180", kToday}});
    EXPECT_EQ(fileBytes(), formatScoreFile(expected));
}

TEST_P(ReturnAtThePrompt, ClosingTheProgramEntersTheTotalTheSameWay) {
    const ReturnCase& c = GetParam();
    program.LastEnteredName = c.lastName;
    open("250", "180");
    type(c.typed);
    screen->enterBeforeClosing();
    // At once: the program is about to end, nothing more will run.
    const ScoreTable expected = tableOf("1", "0", {{c.entered, "250", kToday}, {"PC", "180", kToday}});
    EXPECT_EQ(fileBytes(), formatScoreFile(expected));
    EXPECT_EQ(program.LastEnteredName, c.lastNameAfter);
    EXPECT_FALSE(screen->waitingForName());
    EXPECT_EQ(scheduler.waitersAlive(), 0u);
    EXPECT_FALSE(scheduler.running());
    clock.runUntilIdle();
    EXPECT_EQ(fileBytes(), formatScoreFile(expected)) << "entered once";
    EXPECT_EQ(closes, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReturnAtThePrompt,
                         testing::Values(ReturnCase{"name in the box", "Ann", "Bob", "Bob", "Bob"},
                                         ReturnCase{"empty box: last name", "Ann", "", "Ann", "Ann"},
                                         ReturnCase{"nothing at all", "", "", "YOU", ""}));

TEST_F(HighScoresTest, ClosingTheProgramWithoutAPromptChangesNothing) {
    storeFile(tableOf("4", "6", {{"X", "50"}}));
    open();
    screen->enterBeforeClosing();
    EXPECT_EQ(fileBytes(), formatScoreFile(tableOf("4", "6", {{"X", "50"}})));
}

TEST_F(HighScoresTest, ReturnRightAfterOkKeepsTheConfirmedName) {
    open("250", "180");
    type("Ann");
    screen->pressOK();
    type("");
    screen->pressReturn();
    clock.runUntilIdle();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(screen->table.entries[0].name, "Ann");
}

TEST_F(HighScoresTest, ReturnWithoutAPromptClosesAtOnce) {
    open();
    screen->pressReturn();
    EXPECT_EQ(closes, 1);
}

TEST_F(HighScoresTest, AGameEndingDuringThePromptKeepsItsOwnResultPending) {
    open("250", "180");
    program.UserFinal = "999";
    program.PCFinal = "1";
    type("Ann");
    clickOK();
    EXPECT_EQ(screen->table.entries[0].score, "250");
    EXPECT_EQ(screen->table.MeGamesWon, "1");
    EXPECT_EQ(program.UserFinal, "999");
    EXPECT_EQ(program.PCFinal, "1");
    // ...and the next opening enters it.
    open(program.UserFinal, program.PCFinal);
    clickOK();
    EXPECT_EQ(screen->table.entries[0], (ScoreEntry{"Ann", kToday, "999"}));
    EXPECT_EQ(screen->table.MeGamesWon, "2");
}

struct DecidedCase {
    const char* what;
    friend void PrintTo(const DecidedCase& c, std::ostream* out) { *out << c.what; }
    std::string userFinal, pcFinal;
    std::vector<Row> decided;
};

class WrittenBeforeTheName : public HighScoresTest, public testing::WithParamInterface<DecidedCase> {};

TEST_P(WrittenBeforeTheName, CountersAndTheComputersEntryAreOnDiskWhileTheNameIsAsked) {
    const DecidedCase& c = GetParam();
    storeFile(tableOf("4", "6", {{"X", "50"}}));
    open(c.userFinal, c.pcFinal);
    ASSERT_TRUE(screen->waitingForName());
    const ScoreTable tableOnDisk = parseScoreFile(fileBytes());
    const ScoreTable decided = tableOf(valueOf(c.userFinal) > valueOf(c.pcFinal) ? "5" : "4",
                                       valueOf(c.pcFinal) > valueOf(c.userFinal) ? "7" : "6", c.decided);
    EXPECT_EQ(tableOnDisk, decided);
    // The program ends here: nothing more happens, and the file holds what was decided.
    scheduler.abandon();
    screen.reset();
    EXPECT_EQ(fileBytes(), formatScoreFile(decided));
    EXPECT_EQ(liveTaskFrames(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenBeforeTheName,
                         testing::Values(DecidedCase{"user wins", "250", "180", {{"PC", "180", kToday}, {"X", "50"}}},
                                         DecidedCase{
                                             "computer wins", "240", "260", {{"PC", "260", kToday}, {"X", "50"}}},
                                         DecidedCase{"computer scored nothing", "250", "0", {{"X", "50"}}},
                                         DecidedCase{"draw", "200", "200", {{"X", "50"}}}));

// --- Clear Scores -----------------------------------------------------------------------------

TEST_F(HighScoresTest, ClearScoresAnsweredYesWritesAnEmptyTable) {
    storeFile(tableOf("4", "6", fullTable(kFull)));
    open();
    questions.answer = true;
    screen->pressClearScores();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].first, "Quintabble");
    EXPECT_EQ(questions.asked[0].second, "Are you sure you want to clear all the scores ?");
    EXPECT_EQ(screen->table, ScoreTable{});
    std::string expected = "\"0\",\"0\"\r\n";
    for (int i = 0; i < 16; ++i) expected += "\"\",\"\",\"\"\r\n";
    EXPECT_EQ(fileBytes(), expected);
}

TEST_F(HighScoresTest, ClearScoresAnsweredNoChangesNothing) {
    const std::string odd = "3,4\n\"Bo\",\"d\",\"90\"\n";
    writeBytes(file, odd);
    open();
    questions.answer = false;
    screen->pressClearScores();
    EXPECT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(screen->table.entries[0].name, "Bo");
    EXPECT_EQ(fileBytes(), odd);
}

TEST_F(HighScoresTest, ClearScoresDuringThePromptThenTheNameGoesIntoTheEmptyTable) {
    storeFile(tableOf("4", "6", fullTable(kFull)));
    open("250", "120");
    screen->pressClearScores();
    EXPECT_TRUE(screen->waitingForName());
    type("Ann");
    clickOK();
    const ScoreTable expected = tableOf("0", "0", {{"Ann", "250", kToday}, {"PC", "120", kToday}});
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(fileBytes(), formatScoreFile(expected));
}

// --- files that cannot be read or written -----------------------------------------------------

// A file-size limit below the table's size makes every write fail part-way, as a full disk would.
class FailingWrites {
public:
    FailingWrites() {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_saved;
        small.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FailingWrites() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

TEST_F(HighScoresTest, AFailedWriteIsReportedTheOldTableKeptAndTriedAgainWithTheNext) {
    const ScoreTable old = tableOf("4", "6", {{"X", "50"}});
    storeFile(old);
    {
        FailingWrites full;
        open("250", "180");
        ASSERT_EQ(questions.told.size(), 1u);
        EXPECT_EQ(questions.told[0].first, "Quintabble");
        EXPECT_EQ(questions.told[0].second,
                  "The high scores could not be saved in the file \"" + file.string() + "\": File too large.");
        EXPECT_FALSE(screen->lastWriteSucceeded());
        EXPECT_EQ(fileBytes(), formatScoreFile(old));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "nothing left behind";
    }
    // The screen shows the result all the same; the next write puts all of it on the disk.
    EXPECT_EQ(screen->table.MeGamesWon, "5");
    type("Ann");
    clickOK();
    EXPECT_TRUE(screen->lastWriteSucceeded());
    EXPECT_EQ(questions.told.size(), 1u);
    const ScoreTable expected = tableOf("5", "6", {{"Ann", "250", kToday}, {"PC", "180", kToday}, {"X", "50"}});
    EXPECT_EQ(fileBytes(), formatScoreFile(expected));
    EXPECT_EQ(stored(), expected);
}

TEST_F(HighScoresTest, ClearScoresThatCannotBeWrittenIsReported) {
    const ScoreTable old = tableOf("4", "6", {{"X", "50"}});
    storeFile(old);
    open();
    FailingWrites full;
    screen->pressClearScores();
    EXPECT_EQ(questions.told.size(), 1u);
    EXPECT_EQ(screen->table, ScoreTable{}) << "shown as the user asked";
    EXPECT_EQ(fileBytes(), formatScoreFile(old));
}

// Two screens on one file, as two copies of the game that finish together: each write reads the
// table afresh, so neither result is lost.
TEST_F(HighScoresTest, TwoCopiesEnteringAtOnceBothCount) {
    storeFile(tableOf("4", "6", {{"X", "50"}}));
    open("250", "180");
    ASSERT_TRUE(screen->waitingForName());

    Scheduler otherScheduler{clock};
    ProgramState otherProgram{"300", "310", ""};
    HighScores other(otherScheduler, otherProgram, questions, date, ScoreFilePaths{file, file});
    other.load();
    other.opened();
    clock.runUntilIdle();
    other.NameBox = "Bob";
    other.pressOK();
    clock.runUntilIdle();

    type("Ann");
    clickOK();
    const ScoreTable expected = tableOf(
        "5", "7",
        {{"PC", "310", kToday}, {"Bob", "300", kToday}, {"Ann", "250", kToday}, {"PC", "180", kToday}, {"X", "50"}});
    EXPECT_EQ(fileBytes(), formatScoreFile(expected));
    EXPECT_EQ(stored(), expected);
    // This screen's own entries are the ones shown in green.
    EXPECT_FALSE(screen->table.isNew[0]);
    EXPECT_FALSE(screen->table.isNew[1]);
    EXPECT_TRUE(screen->table.isNew[2]);
    EXPECT_TRUE(screen->table.isNew[3]);
    otherScheduler.abandon();
}

// Locks that refuse: the folder of every path under `refusing` cannot take a lock file, and any
// other lock is `busy`.
class RefusingLocks final : public ScoreFileLocks {
public:
    std::unique_ptr<ScoreFileLock> lock(const std::filesystem::path& table, LockProblem& problem) override {
        asked.push_back(table);
        if (!refusing.empty() && table.parent_path() == refusing) {
            problem = {true, "read-only"};
            return nullptr;
        }
        if (busy) {
            problem = {false, "another copy of the game kept it locked for more than 3 seconds"};
            return nullptr;
        }
        return std::make_unique<ScoreFileLock>();
    }
    std::filesystem::path refusing;
    bool busy = false;
    std::vector<std::filesystem::path> asked;
};

TEST_F(HighScoresTest, AFolderThatRefusesTheTableHandsItToTheFallback) {
    const std::filesystem::path own = folder / "user" / kScoreFileName;
    storeFile(tableOf("4", "6", {{"X", "50"}}));
    RefusingLocks locks;
    locks.refusing = folder.path();
    screen = std::make_unique<HighScores>(scheduler, program, questions, date, ScoreFilePaths{file, file, own}, &locks);
    program.UserFinal = "250";
    program.PCFinal = "180";
    screen->load();
    screen->opened();
    clock.runUntilIdle();
    type("Ann");
    clickOK();

    EXPECT_TRUE(questions.told.empty()) << questions.told.front().second;
    EXPECT_TRUE(screen->lastWriteSucceeded());
    EXPECT_EQ(readBytes(own),
              formatScoreFile(tableOf("5", "6", {{"Ann", "250", kToday}, {"PC", "180", kToday}, {"X", "50"}})));
    // The table has moved: the old one no longer stands in the way of the next opening.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(screen->paths().read, own);
    EXPECT_EQ(screen->paths().write, own);
}

TEST_F(HighScoresTest, ALockThatCannotBeHadIsReportedAndNothingWritten) {
    const ScoreTable old = tableOf("4", "6", {{"X", "50"}});
    storeFile(old);
    RefusingLocks locks;
    locks.busy = true;
    screen = std::make_unique<HighScores>(scheduler, program, questions, date,
                                          ScoreFilePaths{file, file, folder / "user" / kScoreFileName}, &locks);
    screen->load();
    questions.answer = true;
    screen->pressClearScores();
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_EQ(questions.told[0].second, "The high scores could not be saved in the file \"" + file.string() +
                                            "\": another copy of the game kept it locked for more than 3 seconds.");
    EXPECT_EQ(fileBytes(), formatScoreFile(old));
    EXPECT_EQ(locks.asked.size(), 1u) << "a busy lock is no reason to write elsewhere";
}

TEST_F(HighScoresTest, AnUnwritableFileStillShowsTheResult) {
    writeBytes(folder / "not-a-folder", "x");
    screen = std::make_unique<HighScores>(scheduler, program, questions, date,
                                          ScoreFilePaths{file, folder / "not-a-folder" / kScoreFileName});
    program.UserFinal = "250";
    program.PCFinal = "180";
    screen->load();
    screen->opened();
    type("Ann");
    clickOK();
    EXPECT_FALSE(screen->lastWriteSucceeded());
    EXPECT_EQ(screen->table.entries[0].name, "Ann");
    ASSERT_FALSE(questions.told.empty());
    EXPECT_NE(questions.told.back().second.find((folder / "not-a-folder" / kScoreFileName).string()),
              std::string::npos);
}

TEST_F(HighScoresTest, ALongNameIsCutToWhatTheFileKeeps) {
    open("250", "180");
    type(std::string(600, 'n'));
    clickOK();
    EXPECT_EQ(screen->table.entries[0].name, std::string(kMaxTextLength, 'n'));
    EXPECT_EQ(parseScoreFile(fileBytes()).entries[0].name, std::string(kMaxTextLength, 'n'));
}

TEST_F(HighScoresTest, TheStartingTableMayComeFromAnotherFile) {
    const std::filesystem::path own = folder / "own" / kScoreFileName;
    storeFile(tableOf("4", "6", {{"X", "50"}}));
    screen = std::make_unique<HighScores>(scheduler, program, questions, date, ScoreFilePaths{file, own});
    program.UserFinal = "10";
    program.PCFinal = "60";
    screen->load();
    screen->opened();
    clock.runUntilIdle();
    EXPECT_EQ(readBytes(own), formatScoreFile(tableOf("4", "7", {{"PC", "60", kToday}, {"X", "50"}})));
    EXPECT_EQ(fileBytes(), formatScoreFile(tableOf("4", "6", {{"X", "50"}})));
}

} // namespace
