#pragma once
// The high-score screen without its window: the table shown, the name prompt, the load from the
// file, the entry of a finished game's result and the three buttons. The Qt view
// (scores_screen.*) shows this model and reports the clicks; the engine tool drives it directly.
//
// A result is entered in the order the rules give (winner's total before the loser's), but the
// two counters and the computer's entry go to the file before the user is asked for a name, so
// ending the program at the prompt loses nothing that was already decided.

#include "game/program_state.h"
#include "highscores/score_table.h"
#include "platform/platform.h"
#include "platform/scheduler.h"

#include <filesystem>
#include <functional>
#include <string>

namespace quintabble {

// Where the table is read from and written to. They differ only while a user whose program
// folder cannot be written has no table of their own yet: the program folder's table is then
// the starting table and the user's own copy is written.
struct ScoreFilePaths {
    std::filesystem::path read;
    std::filesystem::path write;
};

enum class ScoresFocus { ReturnButton, NameBox };

class HighScores {
public:
    HighScores(Scheduler& scheduler, ProgramState& program, Questions& questions, DateSource& date,
               ScoreFilePaths paths);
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
    // Writes the table; false (and nothing changed on disk) when it could not be written.
    bool WriteFile();

    // --- buttons ------------------------------------------------------------------------------
    void pressOK();
    void pressClearScores();
    void pressReturn();

    // True while the entry waits for the user's name.
    bool waitingForName() const { return m_waitingForName; }
    // True once a name was asked for since the screen opened.
    bool nameWasAsked() const { return m_nameWasAsked; }
    // Whether the last write of the file went through.
    bool lastWriteSucceeded() const { return m_lastWriteSucceeded; }

private:
    Task<> afterShown();
    void giveFocus(ScoresFocus to);
    void show();
    // Writes the counters and entries decided so far, with the computer's entry that the rules
    // only make after the user's: what the file must hold if the program ends at the prompt.
    void writeDecided(long user, long pc, const std::string& pcFinal);

    Scheduler& m_scheduler;
    ProgramState& m_program;
    Questions& m_questions;
    DateSource& m_date;
    ScoreFilePaths m_paths;
    std::string m_confirmedName; // the name in the box when OK (or Return) was clicked
    bool m_waitingForName = false;
    bool m_nameWasAsked = false;
    bool m_nameTyped = true;
    bool m_closeAfterEntry = false;
    bool m_lastWriteSucceeded = true;
};

} // namespace quintabble
