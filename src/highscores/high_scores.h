#pragma once
// The high-score screen without its window: the table shown, the name prompt, the load from the
// file, the entry of a finished game's result and the three buttons. The Qt view
// (scores_screen.*) shows this model and reports the clicks; the engine tool drives it directly.
//
// A result is entered in the order the rules give (winner's total before the loser's), but the
// two counters and the computer's entry go to the file before the user is asked for a name, so
// ending the program at the prompt loses nothing that was already decided; and closing the
// program at the prompt enters the user's total as "Return" would.
//
// Every write reads the table afresh under the table's lock, makes this screen's changes to it and
// puts the new table in place, so that a copy of the game that wrote in the meantime loses
// nothing. A table that cannot be written is reported, and its changes are tried again with the
// next write; a folder that refuses the file (read-only, full) hands it to the fallback place.

#include "game/program_state.h"
#include "highscores/score_file_lock.h"
#include "highscores/score_table.h"
#include "platform/platform.h"
#include "platform/scheduler.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quintabble {

// Where the table is read from and written to. They differ only while the place it is written to
// holds no table yet: the other place's table is then the starting table. `fallback`, when not
// empty, takes the table when the folder of `write` refuses it.
struct ScoreFilePaths {
    std::filesystem::path read;
    std::filesystem::path write;
    std::filesystem::path fallback = {};
};

enum class ScoresFocus { ReturnButton, NameBox };

class HighScores {
public:
    // Without `locks` the table is written without a lock (one writer only, as in tests).
    HighScores(Scheduler& scheduler, ProgramState& program, Questions& questions, DateSource& date,
               ScoreFilePaths paths, ScoreFileLocks* locks = nullptr);
    HighScores(const HighScores&) = delete;
    HighScores& operator=(const HighScores&) = delete;

    // --- what the screen shows ----------------------------------------------------------------
    ScoreTable table;           // MeGamesWon, PCGamesWon and NameList/DateList/ScoreList(0..15)
    bool promptVisible = false; // NameLabel, NameBox and OKButton are shown and hidden together
    std::string NameLabel;
    std::string NameBox; // the typed name; the view writes it back as the user types
    ScoresFocus focus = ScoresFocus::ReturnButton;
    int focusRequests = 0; // bumped at every focus move, so a repeated move is seen too

    // --- state of an entry --------------------------------------------------------------------
    std::string NewEntryName;
    std::string NewEntryScore;
    bool NameEntered = false;

    // Called after every step the screen has to show.
    std::function<void()> changed;
    // Called when the screen is to close ("Return").
    std::function<void()> closeRequested;

    // Load steps before the screen is shown: empty table, prompt hidden, then the file.
    void load();
    // Load steps once the screen is visible: enter a pending result, then focus on "Return".
    // Runs on the scheduler; it may wait there for the name.
    void opened();

    Task<> UpdateScores();
    void InsertRow();

    // The program closes: if the name is being asked for, the total is entered now, as "Return"
    // would enter it, and the entry ends. Call it from outside the entry (the main window's close).
    void enterBeforeClosing();

    // --- buttons ------------------------------------------------------------------------------
    void pressOK();
    void pressClearScores();
    void pressReturn();

    // True while the entry waits for the user's name.
    bool waitingForName() const { return m_waitingForName; }
    // True once a name was asked for since the screen opened.
    bool nameWasAsked() const { return m_nameWasAsked; }
    // Whether the last write of the file went through; if not, why (as the report said it).
    bool lastWriteSucceeded() const { return m_lastWriteSucceeded; }
    const std::string& lastWriteProblem() const { return m_lastWriteProblem; }
    // Where the table is read and written now (the fallback place once the first refused it).
    const ScoreFilePaths& paths() const { return m_paths; }

private:
    // One change of the table, made again on the table as it stands on the disk at each write.
    struct Change {
        enum class Kind { Clear, CountUserWin, CountPCWin, Insert };
        Kind kind;
        ScoreEntry entry = {}; // what Insert places, if its score still beats the last entry's
    };

    Task<> afterShown();
    void giveFocus(ScoresFocus to);
    void show();
    Change insertion(const std::string& name, const std::string& score);
    // The steps after the name is confirmed: the user's entry, the computer's if it lost, the file.
    void enterTheName();
    void takeNameAsReturnWould();
    // Writes the table with `changes` (after any earlier ones that are not on the disk yet) and,
    // on the disk only, `diskOnly`; the table shown becomes the one written. On failure the
    // changes are made to the table shown, kept for the next write, and reported.
    bool WriteFile(const std::vector<Change>& changes, const std::vector<Change>& diskOnly = {});
    struct Written;
    Written writeTo(const std::filesystem::path& target, const std::vector<Change>& changes,
                    const std::vector<Change>& diskOnly, std::optional<ScoreTable> start);
    static void apply(ScoreTable& table, const Change& change);
    void markOurEntries(ScoreTable& table) const;

    Scheduler& m_scheduler;
    ProgramState& m_program;
    Questions& m_questions;
    DateSource& m_date;
    ScoreFilePaths m_paths;
    ScoreFileLocks* m_locks;
    std::string m_confirmedName; // the name in the box when OK (or Return) was clicked
    bool m_waitingForName = false;
    bool m_nameWasAsked = false;
    bool m_nameTyped = true;
    bool m_closeAfterEntry = false;
    bool m_lastWriteSucceeded = true;
    std::string m_lastWriteProblem;

    // The result being entered.
    std::string m_userFinal, m_pcFinal;
    long m_user = 0, m_pc = 0;
    // Changes decided but not on the disk yet (a write failed).
    std::vector<Change> m_pending;
    // The computer's entry that the rules make after the user's (when it lost), and whether it is
    // on the disk already.
    std::vector<Change> m_computerAfterUser;
    bool m_pcEntryOnDisk = false;
    // Entries this screen has made, shown in green wherever they stand now.
    std::vector<ScoreEntry> m_ours;
};

} // namespace quintabble
