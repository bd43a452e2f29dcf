/*
 * Tests for the high-score screen and for where its table is kept. ScoresScreenTest opens a
 * frmScores the way the main window does (construct, which loads the file, then show, opened() and
 * running the virtual clock until idle) over a score file in a temporary folder. It then drives
 * the screen by clicking named widgets and checks texts, colours, focus and the exact bytes of the
 * file. ScoreFileLocationTest checks which file is read, which is written and which is the
 * fallback for writable, unwritable, installed and non-UTF-8 program folders, and plays one result
 * through a screen built on the stack.
 */
#include "highscores/qt/score_file_location.h"
#include "highscores/qt/scores_screen.h"
#include "highscores/score_file.h"
#include "platform/qt/ui_units.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace quintabble;

// Readable texts in failure messages.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The colour of the cells of the rows just entered; tests check that these cells have it and that
// other cells do not.
const QColor kGreen(0x00, 0xC0, 0x00);

// A file that cannot be opened reads as an empty array, the same as an empty file; where absence
// matters, tests check QFile::exists instead.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASSERT inside a void helper returns only from this helper, so the calling test goes on after
// a failed open.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The exact bytes formatScoreFile gives for a table, so files are compared byte for byte.
QByteArray bytesOf(const ScoreTable& table) { return QByteArray::fromStdString(formatScoreFile(table)); }

class ScoresScreenTest : public testing::Test {
protected:
    // data() is null once the screen has already been deleted, for example after Return and a
    // deferred delete, and deleting null does nothing.
    ~ScoresScreenTest() override { delete screen.data(); }

    QTemporaryDir dir;
    QString file = dir.filePath(QString::fromLatin1(kScoreFileName));
    // The screen's timers are set on this clock; ClosingAtThePromptLeavesNoWaitBehind checks that
    // its pending() count returns to zero.
    VirtualClock clock;
    ProgramState program;
    ScriptedQuestions questions;
    FixedDate date{"5/6/2024"};
    QPointer<frmScores> screen;

    // As the main window opens it: create (the load), show, then the steps after showing.
    void open(const std::string& userFinal = "", const std::string& pcFinal = "") {
        // Any earlier screen goes first, and the finals are set before construction because the
        // constructor loads the table and judges the result.
        delete screen.data();
        program.UserFinal = userFinal;
        program.PCFinal = pcFinal;
        screen = new frmScores(nullptr, program, clock, questions, date, ScoreFileLocation::file(file));
        screen->show();
        screen->opened();
        clock.runUntilIdle();
    }
    // A missing widget is recorded as a failure that names it, and null is returned; W defaults to
    // QWidget.
    template <class W = QWidget> W* element(const char* name) {
        W* w = screen->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) { return element<QLabel>(name)->text(); }
    QColor colour(const char* name) { return element<QLabel>(name)->palette().color(QPalette::WindowText); }
    // After the click, the clock is run and posted events are delivered, so the screen's reactions
    // have finished before the caller checks.
    void click(const char* name) {
        QTest::mouseClick(element<QPushButton>(name), Qt::LeftButton);
        clock.runUntilIdle();
        QCoreApplication::sendPostedEvents();
    }
    // The label, the box and OK are shown and hidden together; a mismatch adds a failure, and the
    // label's visibility is the answer.
    bool promptShown() {
        const bool label = element("NameLabel")->isVisible();
        EXPECT_EQ(element("NameBox")->isVisible(), label);
        EXPECT_EQ(element("OKButton")->isVisible(), label);
        return label;
    }
};

// One expected widget: its object name, its shown text and its geometry in twips.
struct Element {
    const char* name;
    const char* text;
    int left, top, width, height;
};

// Only rows 0 and 15 of each list are checked; their tops, 960 and 4560, put 3600 twips across 15
// steps, which is 240 twips per row.
TEST_F(ScoresScreenTest, EveryElementSitsWhereTheLayoutPutsIt) {
    open();
    EXPECT_EQ(screen->size(), QSize(632, 406));
    const std::vector<Element> elements{
        {"Label1(0)", "Games Won :", 720, 0, 2415, 495},
        {"Label2(0)", "Players :", 3600, 75, 1215, 375},
        {"MeGamesWon", "0", 5160, 75, 855, 495},
        {"Label3", "PC :", 6720, 75, 735, 375},
        {"PCGamesWon", "0", 7800, 75, 975, 495},
        {"Label1(1)", "High Scores :", 720, 480, 2415, 495},
        {"Label2(1)", "Name", 3600, 480, 1215, 375},
        {"Label2(2)", "Date", 5520, 480, 1215, 375},
        {"Label2(3)", "Score", 7200, 480, 1215, 375},
        {"NameList(0)", "", 3360, 960, 1815, 255},
        {"DateList(0)", "", 5520, 960, 1215, 255},
        {"ScoreList(0)", "", 7440, 960, 855, 255},
        {"NameList(15)", "", 3360, 4560, 1815, 255},
        {"DateList(15)", "", 5520, 4560, 1215, 255},
        {"ScoreList(15)", "", 7440, 4560, 855, 255},
        {"NameLabel", "", 120, 5040, 6600, 255},
        {"NameBox", "", 6840, 5010, 1800, 375},
        {"OKButton", "OK", 8760, 5040, 600, 315},
        {"ClearScores", "Clear Scores", 1965, 5520, 1800, 480},
        {"ReturnButton", "Return", 5715, 5520, 1800, 480},
    };
    // Text is read according to the widget's kind: label, button or line edit; any other widget
    // counts as showing "".
    for (const Element& e : elements) {
        QWidget* w = element(e.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), ui::rectTw(e.left, e.top, e.width, e.height)) << e.name;
        QString shown;
        if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
        if (auto* b = qobject_cast<QPushButton*>(w)) shown = b->text();
        if (auto* t = qobject_cast<QLineEdit*>(w)) shown = t->text();
        EXPECT_EQ(shown, QString::fromUtf8(e.text)) << e.name;
    }
    EXPECT_EQ(colour("Label1(0)"), QColor(0xFF, 0x80, 0x00));
    EXPECT_EQ(colour("Label2(2)"), QColor(0xC0, 0x00, 0xC0));
    EXPECT_TRUE(element("Label2(3)")->font().underline());
    EXPECT_TRUE(element<QLabel>("MeGamesWon")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(element<QLabel>("NameList(7)")->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(element("NameList(7)")->font().pointSizeF(), 11.25);
    EXPECT_FALSE(element<QPushButton>("OKButton")->isDefault());
}

// With no finals there is no prompt, and viewing must leave the file's bytes unchanged.
TEST_F(ScoresScreenTest, ViewingShowsTheFileAndFocusesReturn) {
    ScoreTable table;
    table.MeGamesWon = "3";
    table.PCGamesWon = "9";
    // A non-ASCII name has to come back unchanged from the file, which is why the check below uses
    // fromUtf8.
    table.entries[0] = {"Zoë", "1/1/2020", "312"};
    writeFile(file, bytesOf(table));
    open();
    EXPECT_FALSE(promptShown());
    EXPECT_EQ(text("MeGamesWon"), "3");
    EXPECT_EQ(text("PCGamesWon"), "9");
    EXPECT_EQ(text("NameList(0)"), QString::fromUtf8("Zoë"));
    EXPECT_EQ(text("ScoreList(0)"), "312");
    EXPECT_NE(colour("NameList(0)"), kGreen);
    EXPECT_EQ(screen->focusWidget(), element("ReturnButton"));
    EXPECT_EQ(readFile(file), bytesOf(table));
}

// A 250 against 180 counts as a win as soon as the screen opens: MeGamesWon already reads 1 before
// any name is given, and the box starts with the last name entered.
TEST_F(ScoresScreenTest, ANewHighScoreAsksForTheNameAndShowsItGreen) {
    program.LastEnteredName = "Bea";
    open("250", "180");
    ASSERT_TRUE(promptShown());
    EXPECT_EQ(text("NameLabel"), "You have a New High Score of 250. Type your name then click OK.");
    auto* box = element<QLineEdit>("NameBox");
    EXPECT_EQ(box->text(), "Bea");
    EXPECT_EQ(screen->focusWidget(), box);
    EXPECT_EQ(text("MeGamesWon"), "1");

    box->clear();
    click("OKButton");
    // The prompt stays because an empty name is refused.
    EXPECT_TRUE(promptShown()); // an empty name is refused

    QTest::keyClicks(box, "Ann");
    click("OKButton");
    EXPECT_FALSE(promptShown());
    EXPECT_EQ(text("NameList(0)"), "Ann");
    EXPECT_EQ(text("DateList(0)"), "5/6/2024");
    EXPECT_EQ(text("ScoreList(0)"), "250");
    // The PC's score is an entry of its own, so row 1 is the PC's 180 and its score cell is green
    // as well.
    EXPECT_EQ(text("NameList(1)"), "PC");
    for (const char* name : {"NameList(0)", "DateList(0)", "ScoreList(0)", "ScoreList(1)"})
        EXPECT_EQ(colour(name), kGreen) << name;
    EXPECT_NE(colour("ScoreList(2)"), kGreen);
    EXPECT_EQ(screen->focusWidget(), element("ReturnButton"));
    EXPECT_EQ(program.LastEnteredName, "Ann");
    // The file's first line holds the two games-won counts, user first, and every line ends in
    // CRLF.
    EXPECT_TRUE(readFile(file).startsWith("\"1\",\"0\"\r\n\"Ann\",\"5/6/2024\",\"250\"\r\n\"PC\""));
}

// The box's limit matches the longest text the file keeps, so 100 typed characters are cut to
// kMaxTextLength.
TEST_F(ScoresScreenTest, TheNameBoxTakesAsLongANameAsTheFileKeeps) {
    open("250", "180");
    auto* box = element<QLineEdit>("NameBox");
    EXPECT_EQ(box->maxLength(), static_cast<int>(kMaxTextLength));
    box->clear();
    QTest::keyClicks(box, QString(100, 'n'));
    EXPECT_EQ(box->text(), QString(static_cast<int>(kMaxTextLength), 'n'));
}

TEST_F(ScoresScreenTest, ReturnAtThePromptEntersTheTotalThenCloses) {
    open("250", "180");
    ASSERT_TRUE(promptShown());
    QSignalSpy closing(screen.data(), &ChildScreen::closing);
    click("ReturnButton");
    EXPECT_EQ(closing.count(), 1);
    // The click's sendPostedEvents does not deliver deferred deletion, so that event type is
    // requested here before the pointer is checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    // Return at the prompt enters the total as though OK had been pressed; with no name given, the
    // file holds "YOU".
    EXPECT_TRUE(readFile(file).startsWith("\"1\",\"0\"\r\n\"YOU\",\"5/6/2024\",\"250\"\r\n\"PC\""));
}

// Only viewing: Return closes the screen without ever creating the file.
TEST_F(ScoresScreenTest, ReturnClosesTheScreen) {
    open();
    QSignalSpy closing(screen.data(), &ChildScreen::closing);
    click("ReturnButton");
    EXPECT_EQ(closing.count(), 1);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ScoresScreenTest, ClearScoresAsksThenEmptiesTheTableAndTheFile) {
    ScoreTable table;
    table.MeGamesWon = "3";
    table.entries[0] = {"Ann", "1/1/2020", "312"};
    writeFile(file, bytesOf(table));
    open();

    // The first question is answered no and changes nothing; only the second, recorded as
    // asked[1], clears the table.
    questions.answer = false;
    click("ClearScores");
    EXPECT_EQ(text("NameList(0)"), "Ann");
    EXPECT_EQ(readFile(file), bytesOf(table));

    questions.answer = true;
    click("ClearScores");
    ASSERT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(questions.asked[1], std::make_pair(std::string("Quintabble"),
                                                 std::string("Are you sure you want to clear all the scores ?")));
    EXPECT_EQ(text("NameList(0)"), "");
    EXPECT_EQ(text("MeGamesWon"), "0");
    EXPECT_EQ(readFile(file), bytesOf(ScoreTable{}));
}

// Deleting the screen while it waits for a name must end the wait: no coroutine frame and no timer
// are left.
TEST_F(ScoresScreenTest, ClosingAtThePromptLeavesNoWaitBehind) {
    open("250", "180");
    ASSERT_TRUE(screen->model().waitingForName());
    delete screen.data();
    EXPECT_EQ(liveTaskFrames(), 0);
    EXPECT_EQ(clock.pending(), 0u);
}

// --- where the file lives ---------------------------------------------------------------------

class ScoreFileLocationTest : public testing::Test {
protected:
    QTemporaryDir root;
    QString program = root.filePath("program");
    // The user folder is not created in SetUp; only the program folder exists at the start.
    QString user = root.filePath("user/Quintabble");
    QString programFile = program + "/Quintabble.sco";
    QString userFile = user + "/Quintabble.sco";
    VirtualClock clock;
    ScriptedQuestions questions;
    FixedDate date{"5/6/2024"};
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(program)); }

    // A finished game's result entered through the screen at `at`, the name "Ann" typed when
    // asked; `then` runs while the screen is still open.
    void enter(const ScoreFileLocation& at, ProgramState& state, const std::function<void(frmScores&)>& then = {}) {
        // The screen lives on the stack and is destroyed when enter returns; the name is set in
        // the model and OK is pressed without any widgets, and `then` runs before destruction.
        frmScores screen(nullptr, state, clock, questions, date, at);
        screen.opened();
        clock.runUntilIdle();
        screen.model().NameBox = "Ann";
        screen.model().pressOK();
        clock.runUntilIdle();
        if (then) then(screen);
    }
};

TEST_F(ScoreFileLocationTest, AWritableProgramFolderKeepsTheTable) {
    const ScoreFileLocation at = ScoreFileLocation::choose(program, user);
    EXPECT_EQ(at.readPath(), programFile);
    EXPECT_EQ(at.writePath(), programFile);
}

// When the program folder cannot be written, the table is read from the program's file and written
// to the user's own copy.
TEST_F(ScoreFileLocationTest, OtherwiseTheUsersOwnCopyStartingFromTheProgramsTable) {
    const ScoreFileLocation first = ScoreFileLocation::choose(program, user, false);
    EXPECT_EQ(first.readPath(), programFile);
    EXPECT_EQ(first.writePath(), userFile);

    // A game entered through that location: the program's table is the start, the user's file
    // is written, the program's file is left alone.
    ScoreTable shipped;
    shipped.entries[0] = {"Old", "1/1/2020", "100"};
    QFile shippedFile(programFile);
    ASSERT_TRUE(shippedFile.open(QIODevice::WriteOnly));
    shippedFile.write(QByteArray::fromStdString(formatScoreFile(shipped)));
    shippedFile.close();
    // User 90 against PC 120: the PC wins, so the user's file starts with "0","1" and the PC's 120
    // ahead of Old's 100. It is written within the block, with no name entered.
    ProgramState state{"90", "120", ""};
    {
        frmScores screen(nullptr, state, clock, questions, date, first);
        screen.opened();
        clock.runUntilIdle();
    }
    const QByteArray own = readFile(userFile);
    EXPECT_TRUE(own.startsWith("\"0\",\"1\"\r\n\"PC\",\"5/6/2024\",\"120\"\r\n\"Old\"")) << own.toStdString();
    EXPECT_EQ(readFile(programFile), QByteArray::fromStdString(formatScoreFile(shipped)));

    // Once the user's copy exists, it is both read and written.
    const ScoreFileLocation next = ScoreFileLocation::choose(program, user, false);
    EXPECT_EQ(next.readPath(), userFile);
    EXPECT_EQ(next.writePath(), userFile);
}

// The marker file alone moves writing to the user's folder, with no fallback. Clearing writes an
// empty table there and adds nothing, not even a lock, beside the program.
TEST_F(ScoreFileLocationTest, AnInstalledCopyWritesOnlyInTheUsersDataFolder) {
    // The install marks the program directory; this one could be written all the same.
    writeFile(program + "/" + QString::fromLatin1(kInstalledMarkerName), "installed\n");
    ASSERT_TRUE(ScoreFileLocation::canWriteIn(program));
    ScoreTable shipped;
    shipped.entries[0] = {"Old", "1/1/2020", "100"};
    writeFile(programFile, bytesOf(shipped));
    const QByteArray programBefore = readFile(programFile);
    const QStringList programFiles = QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const ScoreFileLocation at = ScoreFileLocation::choose(program, user);
    EXPECT_EQ(at.readPath(), programFile) << "the program's table is the start";
    EXPECT_EQ(at.writePath(), userFile);
    EXPECT_TRUE(at.fallbackPath().isEmpty());

    ProgramState state{"250", "90", ""};
    enter(at, state, [this](frmScores& screen) {
        questions.answer = true;
        screen.model().pressClearScores();
    });
    EXPECT_TRUE(questions.told.empty());
    EXPECT_EQ(readFile(userFile), bytesOf(ScoreTable{}));
    EXPECT_EQ(readFile(programFile), programBefore);
    EXPECT_EQ(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), programFiles)
        << "nothing written beside the program, not even a lock";

    const ScoreFileLocation next = ScoreFileLocation::choose(program, user);
    EXPECT_EQ(next.readPath(), userFile);
    EXPECT_EQ(next.writePath(), userFile);
}

// Whichever of the two files exists is read, with the program's taking precedence. Writing still
// goes to the program folder, with the user's file as the fallback.
TEST_F(ScoreFileLocationTest, ABuildStartsFromTheUsersTableWhileItHasNone) {
    // What a program directory that refused a write leaves: the table in the user's folder only.
    QDir().mkpath(user);
    writeFile(userFile, bytesOf(ScoreTable{}));
    const ScoreFileLocation at = ScoreFileLocation::choose(program, user, true);
    EXPECT_EQ(at.readPath(), userFile);
    EXPECT_EQ(at.writePath(), programFile);
    EXPECT_EQ(at.fallbackPath(), userFile);
    writeFile(programFile, bytesOf(ScoreTable{}));
    EXPECT_EQ(ScoreFileLocation::choose(program, user, true).readPath(), programFile);
}

// Paths are compared as std::filesystem paths. Since the write to the odd folder succeeds, the
// fallback file is never created.
TEST_F(ScoreFileLocationTest, AProgramFolderWhoseNameIsNotUtf8KeepsItsTable) {
    // Such a name cannot be held as text: the table is found and written by the folder's bytes,
    // never in whatever folder the program was started from.
    const std::filesystem::path odd =
        std::filesystem::path(QFile::encodeName(root.path()).toStdString()) / "program\xff";
    ASSERT_TRUE(std::filesystem::create_directory(odd));
    const std::filesystem::path table = odd / "Quintabble.sco";
    const std::filesystem::path own = QFile::encodeName(userFile).toStdString();
    const ScoreFileLocation at = ScoreFileLocation::choose(odd, QFile::encodeName(user).toStdString());
    EXPECT_EQ(at.paths().read, table);
    EXPECT_EQ(at.paths().write, table);
    EXPECT_EQ(at.paths().fallback, own);

    ProgramState state{"90", "120", ""};
    enter(at, state);
    EXPECT_TRUE(questions.told.empty());
    const std::optional<ScoreTable> written = loadScoreFile(table);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->PCGamesWon, "1");
    EXPECT_FALSE(std::filesystem::exists(own));
}

// canWriteIn is true for an existing folder and false for a missing path and for a plain file. Its
// probe leaves the folder empty.
TEST_F(ScoreFileLocationTest, WritingIsTriedNotGuessed) {
    EXPECT_TRUE(ScoreFileLocation::canWriteIn(program));
    EXPECT_FALSE(ScoreFileLocation::canWriteIn(root.filePath("missing")));
    writeFile(root.filePath("plain"), "x");
    EXPECT_FALSE(ScoreFileLocation::canWriteIn(root.filePath("plain")));
    EXPECT_EQ(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0);
}

} // namespace
