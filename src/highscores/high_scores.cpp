#include "highscores/high_scores.h"

#include "highscores/score_file.h"
#include "scoring/scorecard.h"

#include <utility>

namespace quintabble {

HighScores::HighScores(Scheduler& scheduler, ProgramState& program, Questions& questions, DateSource& date,
                       ScoreFilePaths paths)
    : m_scheduler(scheduler), m_program(program), m_questions(questions), m_date(date), m_paths(std::move(paths)) {}

void HighScores::show() {
    if (changed) changed();
}

void HighScores::giveFocus(ScoresFocus to) {
    focus = to;
    ++focusRequests;
}

void HighScores::load() {
    table = ScoreTable{};
    promptVisible = false;
    // No file (the normal case before the first finished game): an empty table, no message.
    if (auto stored = loadScoreFile(m_paths.read)) table = std::move(*stored);
    show();
}

void HighScores::opened() { m_scheduler.run(afterShown()); }

Task<> HighScores::afterShown() {
    if (!m_program.UserFinal.empty() && !m_program.PCFinal.empty()) {
        co_await UpdateScores();
    }
    giveFocus(ScoresFocus::ReturnButton);
    show();
    if (m_closeAfterEntry && closeRequested) closeRequested();
}

Task<> HighScores::UpdateScores() {
    // The result is taken now: a game that ends while the name is asked leaves its own result
    // pending for the next opening of the screen.
    const std::string userFinal = std::exchange(m_program.UserFinal, std::string());
    const std::string pcFinal = std::exchange(m_program.PCFinal, std::string());
    const long user = valueOf(userFinal);
    const long pc = valueOf(pcFinal);

    // A drawn game counts for neither side.
    if (user > pc) table.MeGamesWon = cellText(valueOf(table.MeGamesWon) + 1);
    if (pc > user) table.PCGamesWon = cellText(valueOf(table.PCGamesWon) + 1);

    // The winner's total goes in first, so the loser's lower one never moves it.
    if (pc > user && table.lastValue() < pc) {
        NewEntryName = "PC";
        NewEntryScore = pcFinal;
        InsertRow();
    }

    if (table.lastValue() < user) {
        writeDecided(user, pc, pcFinal);

        NameLabel = "You have a New High Score of " + userFinal + ". Type your name then click OK.";
        promptVisible = true;
        NameBox = m_program.LastEnteredName;
        giveFocus(ScoresFocus::NameBox);
        NameEntered = false;
        m_nameTyped = true;
        m_nameWasAsked = true;
        m_waitingForName = true;
        show();

        co_await m_scheduler.until([this] { return NameEntered; });

        m_waitingForName = false;
        promptVisible = false;
        NewEntryName = storableText(m_confirmedName);
        if (m_nameTyped) m_program.LastEnteredName = NewEntryName;
        NewEntryScore = userFinal;
        InsertRow();
    }

    if (user > pc && table.lastValue() < pc) {
        NewEntryName = "PC";
        NewEntryScore = pcFinal;
        InsertRow();
    }

    WriteFile();
    show();
}

void HighScores::writeDecided(long user, long pc, const std::string& pcFinal) {
    ScoreTable decided = table;
    // The computer lost: its entry comes after the user's, below it, so it can go in now.
    if (user > pc && decided.lastValue() < pc) decided.InsertRow("PC", m_date.today(), pcFinal);
    m_lastWriteSucceeded = saveScoreFile(m_paths.write, decided);
}

void HighScores::InsertRow() { table.InsertRow(NewEntryName, m_date.today(), NewEntryScore); }

bool HighScores::WriteFile() {
    m_lastWriteSucceeded = saveScoreFile(m_paths.write, table);
    return m_lastWriteSucceeded;
}

void HighScores::pressOK() {
    // An empty name is refused without a word.
    if (NameBox.empty()) return;
    if (!NameEntered) m_confirmedName = NameBox;
    NameEntered = true;
    m_scheduler.notify();
}

void HighScores::pressClearScores() {
    if (!m_questions.askYesNo("Quintabble", "Are you sure you want to clear all the scores ?")) return;
    table.clear();
    WriteFile();
    show();
}

void HighScores::pressReturn() {
    if (!m_waitingForName) {
        if (closeRequested) closeRequested();
        return;
    }
    // Leaving at the prompt still enters the total, under the name in the box, else the last
    // name entered, else the heading of the player's column; the screen closes once it is in.
    if (!NameEntered) {
        m_confirmedName = NameBox;
        if (m_confirmedName.empty()) {
            m_confirmedName = m_program.LastEnteredName.empty() ? "YOU" : m_program.LastEnteredName;
            m_nameTyped = false;
        }
    }
    NameEntered = true;
    m_closeAfterEntry = true;
    m_scheduler.notify();
}

} // namespace quintabble
