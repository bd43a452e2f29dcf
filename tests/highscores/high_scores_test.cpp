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
    ScoreFileLocks* locks = nullptr; // none: the only writer
    int closes = 0;

    void storeFile(const ScoreTable& table) { writeBytes(file, formatScoreFile(table)); }
    std::string fileBytes() const { return readBytes(file); }

    // Opens the screen as the main window does: load, show, then the steps after showing.
    void open(const std::string& userFinal = "", const std::string& pcFinal = "") {
        program.UserFinal = userFinal;
        program.PCFinal = pcFinal;
        screen = std::make_unique<HighScores>(scheduler, program, questions, date, ScoreFilePaths{file, file}, locks);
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

// --- the steps on tables in any order -----------------------------------------------------------

// A file need not be in order (written by hand, or by another program). Each case is worked out by
// hand from the steps: the winner's counter; the computer's total if it won and beats the last
// entry; then the user's, the name asked for, if it beats the last entry at that moment; then the
// computer's losing total if it still beats the last entry. An insertion goes in front of the first
// entry of a lower score, wherever that stands, and the last entry drops out; the last entry is
// read again at each step.
// The counters start at "0" and "1"; `before` is all sixteen entries.
class EnterResultOnUnsortedTable : public HighScoresTest, public testing::WithParamInterface<ResultCase> {};

TEST_P(EnterResultOnUnsortedTable, FollowsTheStepsInTheirOrder) {
    const ResultCase& c = GetParam();
    ASSERT_EQ(c.before.size(), std::size_t(kTableEntries));
    const ScoreTable expected = tableOf(c.meWon, c.pcWon, c.after);
    // The name confirmed with OK, and the program closed at the prompt: the same steps.
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closed at the prompt" : "OK");
        program.LastEnteredName = "Ann";
        storeFile(tableOf("0", "1", c.before));
        open(c.userFinal, c.pcFinal);
        EXPECT_EQ(screen->waitingForName(), c.asksName);
        if (closing)
            screen->enterBeforeClosing();
        else if (c.asksName)
            clickOK();
        EXPECT_FALSE(screen->waitingForName());
        EXPECT_EQ(stored(), expected);
        EXPECT_EQ(fileBytes(), formatScoreFile(expected));
    }
}

const Row kEmpty{"", "", ""};

// A table as a file in no order may hold it: texts that are not names, dates in every format.
const std::vector<Row> kUnsorted{{"PC", "275", "31/01/99"},
                                 {"PC", "10", "31/01/99"},
                                 {"Smith, J.", "185", "12/15/2024"},
                                 {"Zoe", "355", "2024-12-15"},
                                 {"()", "57", "2024-12-15"},
                                 {"1234", "358", "31/01/99"},
                                 {"trail ", "37", "15.12.2024"},
                                 kEmpty,
                                 {"Zoe", "371", "31/01/99"},
                                 {"a,b,c", "269", "15.12.2024"},
                                 kEmpty,
                                 {"Bob Smith", "345", "2024-12-15"},
                                 {"Dr. No", "69", "31/01/99"},
                                 kEmpty,
                                 {"1234", "294", "1/2/2003"},
                                 {"O'Neil", "0", ""}};

// `rows` with `row` placed at `at`, the last one dropping out.
std::vector<Row> inserted(std::vector<Row> rows, int at, const Row& row) {
    rows.insert(rows.begin() + at, row);
    rows.pop_back();
    return rows;
}

std::vector<Row> rowsOf(std::vector<Row> head, int count, const Row& row, std::vector<Row> tail) {
    head.insert(head.end(), count, row);
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnterResultOnUnsortedTable,
    testing::Values(
        // The user's 156 goes in front of the 10 at entry 1; the last entry is then 294, which the
        // computer's 87 does not beat.
        ResultCase{"the user's entry shuts out the computer's losing total", kUnsorted, "156", "87", true, "1", "1",
                   inserted(kUnsorted, 1, {"Ann", "156", kToday})},
        // The last entry is 100, which the computer's 90 does not beat; the user's 150 goes in
        // front of the 10 and pushes the empty entry 14 down to the end, so then it does.
        ResultCase{
            "the user's entry lets the computer's losing total in",
            rowsOf({{"A", "400"}, {"B", "10"}}, 12, {"C", "200"}, {kEmpty, {"D", "100"}}), "150", "90", true, "1", "1",
            rowsOf({{"A", "400"}, {"Ann", "150", kToday}, {"PC", "90", kToday}, {"B", "10"}}, 12, {"C", "200"}, {})},
        // The computer's 180 goes in front of the 5 at the top and pushes the empty entry 14 to the
        // end: the user's 100, which did not beat the 50, now beats the last entry.
        ResultCase{"the computer's winning entry makes room for the user's",
                   rowsOf({{"A", "5"}}, 13, {"C", "300"}, {kEmpty, {"D", "50"}}), "100", "180", true, "0", "2",
                   rowsOf({{"PC", "180", kToday}, {"Ann", "100", kToday}, {"A", "5"}}, 13, {"C", "300"}, {})},
        // The computer's 150 goes in front of the 20 at the top; the last entry is then 210, which
        // the user's 100 does not beat: no name is asked for.
        ResultCase{"the computer's winning entry shuts out the user's",
                   rowsOf({{"A", "20"}}, 13, {"C", "300"}, {{"D", "210"}, {"E", "5"}}), "100", "150", false, "0", "2",
                   rowsOf({{"PC", "150", kToday}, {"A", "20"}}, 13, {"C", "300"}, {{"D", "210"}})},
        ResultCase{"a draw: no counter and no computer's entry", rowsOf({{"A", "10"}}, 14, {"C", "300"}, {{"D", "50"}}),
                   "100", "100", true, "0", "1", rowsOf({{"Ann", "100", kToday}, {"A", "10"}}, 14, {"C", "300"}, {})},
        ResultCase{"totals that do not beat the last entry change only the counter",
                   rowsOf({{"A", "10"}}, 14, {"C", "300"}, {{"D", "50"}}), "50", "40", false, "1", "1",
                   rowsOf({{"A", "10"}}, 14, {"C", "300"}, {{"D", "50"}})}),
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

TEST_P(WrittenBeforeTheName, WhatIsDecidedBeforeTheNameIsOnDiskWhileItIsAsked) {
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
                         // The computer's losing total comes after the user's: not yet.
                         testing::Values(DecidedCase{"user wins", "250", "180", {{"X", "50"}}},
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

TEST_F(HighScoresTest, AFailedWriteIsReportedOnceAndTheNextSaveWritesIt) {
    const ScoreTable old = tableOf("4", "6", {{"X", "50"}});
    storeFile(old);
    const ScoreTable entered = tableOf("5", "6", {{"Ann", "250", kToday}, {"PC", "180", kToday}, {"X", "50"}});
    {
        FailingWrites full;
        open("250", "180");
        EXPECT_TRUE(questions.told.empty()) << "the write before the name is tried again after it";
        type("Ann");
        clickOK();
        ASSERT_EQ(questions.told.size(), 1u);
        EXPECT_EQ(questions.told[0].first, "Quintabble");
        EXPECT_EQ(questions.told[0].second,
                  "The high scores could not be saved in the file \"" + file.string() + "\": File too large.");
        EXPECT_FALSE(screen->lastWriteSucceeded());
        EXPECT_EQ(fileBytes(), formatScoreFile(old));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "nothing left behind";
    }
    // The screen shows the result all the same, and so does the next opening after this screen
    // has closed; viewing writes nothing.
    EXPECT_EQ(stored(), entered);
    screen.reset();
    open();
    EXPECT_EQ(stored(), entered);
    EXPECT_EQ(fileBytes(), formatScoreFile(old));
    // The next game's save writes both results.
    open("0", "300");
    EXPECT_TRUE(screen->lastWriteSucceeded());
    EXPECT_EQ(questions.told.size(), 1u);
    const ScoreTable both =
        tableOf("5", "7", {{"PC", "300", kToday}, {"Ann", "250", kToday}, {"PC", "180", kToday}, {"X", "50"}});
    EXPECT_EQ(fileBytes(), formatScoreFile(both));
    EXPECT_EQ(stored(), both);
    EXPECT_TRUE(program.unsavedScores.empty());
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

// Another copy of the game holds the table's lock.
class BusyLock : public HighScoresTest {
protected:
    BusyLock() {
        storeFile(old);
        busy.busy = true;
        locks = &busy;
    }
    const ScoreTable old = tableOf("4", "6", {{"X", "50"}});
    RefusingLocks busy;
};

// The lock is held through a whole entry: the result outlives the screen, and the next save, or
// the last try as the program ends, writes it.
TEST_F(BusyLock, AResultItKeptOutIsWrittenByTheNextSave) {
    open("250", "180");
    type("Ann");
    clickOK();
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_EQ(questions.told[0].second, "The high scores could not be saved in the file \"" + file.string() +
                                            "\": another copy of the game kept it locked for more than 3 seconds.");
    EXPECT_EQ(fileBytes(), formatScoreFile(old));
    EXPECT_EQ(busy.asked.size(), 2u) << "before the name and after it";
    screen.reset();

    // Still locked: the next save fails too and keeps both results.
    open("0", "20");
    EXPECT_EQ(questions.told.size(), 2u);
    screen.reset();
    const ScoreTable both =
        tableOf("5", "7", {{"Ann", "250", kToday}, {"PC", "180", kToday}, {"X", "50"}, {"PC", "20", kToday}});
    std::string message;
    EXPECT_FALSE(HighScores::saveUnsaved(program, ScoreFilePaths{file, file}, &busy, message));
    EXPECT_EQ(message, questions.told[0].second);
    EXPECT_EQ(fileBytes(), formatScoreFile(old));
    // The lock is free again: the program's last try, with no screen, writes them in their order.
    busy.busy = false;
    EXPECT_TRUE(HighScores::saveUnsaved(program, ScoreFilePaths{file, file}, &busy, message));
    EXPECT_EQ(fileBytes(), formatScoreFile(both));
    EXPECT_TRUE(program.unsavedScores.empty());
    EXPECT_TRUE(HighScores::saveUnsaved(program, ScoreFilePaths{file, file}, &busy, message)) << "nothing left";
}

// The program closes at the name prompt while the table cannot be written: the total is entered
// as "Return" would enter it, nothing is reported in a box (nobody may be there to close it), and
// the result waits in the program's state for the last try.
TEST_F(BusyLock, ClosingAtThePromptKeepsTheResultWithoutABox) {
    open("250", "180");
    ASSERT_TRUE(screen->waitingForName());
    type("Ann");
    EXPECT_TRUE(screen->enterBeforeClosing());
    EXPECT_TRUE(questions.told.empty());
    EXPECT_FALSE(screen->waitingForName());
    EXPECT_EQ(scheduler.waitersAlive(), 0u);
    EXPECT_EQ(fileBytes(), formatScoreFile(old));
    screen.reset();
    busy.busy = false;
    std::string message;
    EXPECT_TRUE(HighScores::saveUnsaved(program, ScoreFilePaths{file, file}, &busy, message));
    EXPECT_EQ(fileBytes(),
              formatScoreFile(tableOf("5", "6", {{"Ann", "250", kToday}, {"PC", "180", kToday}, {"X", "50"}})));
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
