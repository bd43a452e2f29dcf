#pragma once
// The high-score screen without its window: the table shown, the name prompt, the load from the
// file, the entry of a finished game's result and the three buttons. The Qt view
// (scores_screen.*) shows this model and reports the clicks; the engine tool drives it directly.
//
// A result is entered in the order the rules give: the winner's counter; the computer's total
// first only when it won; then the user's total, the name asked for when it beats the last entry
// at that moment; then the computer's losing total only if it still beats the last entry. What is
// decided before the name is asked (the counter, a winning computer's entry) goes to the file
// before the prompt shows; nothing decided later is written ahead of it. Closing the program at
// the prompt enters the user's total as "Return" would, by the same steps.
//
// Every write reads the table afresh under the table's lock, makes this screen's changes to it and
// puts the new table in place, so that a copy of the game that wrote in the meantime loses
// nothing. A table that cannot be written is reported, and its changes are kept in the program's
// state (they outlive this screen) and tried again with the next write; a folder that refuses the
// file (read-only, full) hands it to the fallback place.

#include "highscores/score_file_lock.h"
#include "highscores/score_table.h"
#include "highscores/write_reason.h"
#include "platform/platform.h"
#include "platform/program_state.h"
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

// The report of a failed write by what it says, for a screen that words it in the player's
// language: where the table could not be saved and why, and as much of the fallback place when
// that failed too. `why` is the reason as the English report gives it.
struct WriteReport {
    struct Place {
        std::string path;
        std::string why;
        WriteReason reason;
    };
    std::string path;
    std::string why;
    WriteReason reason;
    std::optional<Place> fallback = std::nullopt;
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
    std::string NameLabelTotal; // the total NameLabel names, for a view that words the prompt itself
    // The name entered when the player leaves the box empty: the heading of the player's column,
    // in the language the view speaks.
    std::string DefaultName = "YOU";
    std::string NameBox; // the typed name; the view writes it back as the user types
    ScoresFocus focus = ScoresFocus::ReturnButton;
    int focusRequests = 0; // bumped at every focus move, so a repeated move is seen too

    // --- state of an entry --------------------------------------------------------------------
    std::string NewEntryName;
    std::string NewEntryScore;
    bool NameEntered = false;

    // Called after every step the screen has to show.
    std::function<void()> changed;
    // Words the report of a failed write for the box that tells it; without it the box says the
    // English of lastWriteMessage().
    std::function<std::string(const WriteReport&)> reportWords;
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
    // would enter it, and the entry ends. A table that cannot be written is not reported in a box:
    // it stays in the program's unsaved changes. Call it from outside the entry (the main window's
    // close). True when it tried to write the table.
    bool enterBeforeClosing();

    // Writes the table's unsaved changes of `program` (and nothing else) to `paths` without a
    // screen, as the program ends. True when none are left; otherwise `message` says why.
    static bool saveUnsaved(ProgramState& program, const ScoreFilePaths& paths, ScoreFileLocks* locks,
                            std::string& message);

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
    // The whole report of the last failed write, as the user would read it; "" after a success.
    const std::string& lastWriteMessage() const { return m_lastWriteMessage; }
    // The same report by what it says.
    const WriteReport& lastWriteReport() const { return m_lastWriteReport; }
    // Where the table is read and written now (the fallback place once the first refused it).
    const ScoreFilePaths& paths() const { return m_paths; }

private:
    using Change = ScoreChange;
    // Whether a failed write is reported at once, or once the entry of the result is over.
    enum class Report { Now, AfterTheEntry };

    Task<> afterShown();
    void giveFocus(ScoresFocus to);
    void show();
    Change insertion(const std::string& name, const std::string& score);
    // The steps after the name is confirmed: the user's entry, the computer's if it lost and it
    // still beats the last entry, the file.
    void enterTheName(Report report);
    void takeNameAsReturnWould();
    // Writes the table with `changes` after the program's unsaved ones; the table shown becomes
    // the one written. On failure the changes are made to the table shown and kept, with the
    // earlier ones, in the program's unsaved changes; reported as `report` says.
    bool WriteFile(const std::vector<Change>& changes, Report report);
    void reportFailedWrite();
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
    std::string m_lastWriteMessage;
    WriteReport m_lastWriteReport;

    // The result being entered.
    std::string m_userFinal, m_pcFinal;
    long m_user = 0, m_pc = 0;
    // Entries this screen has made, shown in green wherever they stand now.
    std::vector<ScoreEntry> m_ours;
};

} // namespace quintabble
