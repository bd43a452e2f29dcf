#include "highscores/high_scores.h"

#include "highscores/score_file.h"
#include "scoring/scorecard.h"

#include <algorithm>
#include <utility>

namespace quintabble {

HighScores::HighScores(Scheduler& scheduler, ProgramState& program, Questions& questions, DateSource& date,
                       ScoreFilePaths paths, ScoreFileLocks* locks)
    : m_scheduler(scheduler), m_program(program), m_questions(questions), m_date(date), m_paths(std::move(paths)),
      m_locks(locks) {}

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

HighScores::Change HighScores::insertion(const std::string& name, const std::string& score) {
    Change change{Change::Kind::Insert, ScoreEntry{storableText(name), m_date.today(), score}};
    m_ours.push_back(change.entry);
    return change;
}

Task<> HighScores::UpdateScores() {
    // The result is taken now: a game that ends while the name is asked leaves its own result
    // pending for the next opening of the screen.
    m_userFinal = std::exchange(m_program.UserFinal, std::string());
    m_pcFinal = std::exchange(m_program.PCFinal, std::string());
    m_user = valueOf(m_userFinal);
    m_pc = valueOf(m_pcFinal);

    // A drawn game counts for neither side. The winner's total goes in first, so the loser's
    // lower one never moves it: the computer's now if it won, after the user's if it lost.
    std::vector<Change> decided;
    if (m_user > m_pc) decided.push_back({Change::Kind::CountUserWin});
    if (m_pc > m_user) decided.push_back({Change::Kind::CountPCWin});
    if (m_pc > m_user) decided.push_back(insertion("PC", m_pcFinal));
    m_computerAfterUser.clear();
    if (m_user > m_pc) m_computerAfterUser.push_back(insertion("PC", m_pcFinal));

    // The file gets the computer's later entry at once as well, in case the program ends while the
    // name is asked: placed by its score, it stands where it would after the user's entry.
    m_pcEntryOnDisk = WriteFile(decided, m_computerAfterUser) && !m_computerAfterUser.empty();

    if (table.lastValue() < m_user) {
        NameLabel = "You have a New High Score of " + m_userFinal + ". Type your name then click OK.";
        promptVisible = true;
        NameBox = m_program.LastEnteredName;
        giveFocus(ScoresFocus::NameBox);
        NameEntered = false;
        m_nameTyped = true;
        m_nameWasAsked = true;
        m_waitingForName = true;
        show();

        co_await m_scheduler.until([this] { return NameEntered; });

        enterTheName();
    } else {
        // No name to ask: the computer's later entry joins the table shown as it did the file.
        for (const Change& change : m_computerAfterUser) apply(table, change);
        if (!m_pcEntryOnDisk) m_pending.insert(m_pending.end(), m_computerAfterUser.begin(), m_computerAfterUser.end());
        markOurEntries(table);
    }
    show();
}

void HighScores::enterTheName() {
    m_waitingForName = false;
    promptVisible = false;
    NewEntryName = storableText(m_confirmedName);
    if (m_nameTyped) m_program.LastEnteredName = NewEntryName;
    NewEntryScore = m_userFinal;

    std::vector<Change> rest{insertion(NewEntryName, NewEntryScore)};
    if (!m_pcEntryOnDisk) rest.insert(rest.end(), m_computerAfterUser.begin(), m_computerAfterUser.end());
    WriteFile(rest);
    show();
}

void HighScores::InsertRow() { table.InsertRow(NewEntryName, m_date.today(), NewEntryScore); }

void HighScores::apply(ScoreTable& t, const Change& change) {
    switch (change.kind) {
    case Change::Kind::Clear: t.clear(); break;
    case Change::Kind::CountUserWin: t.MeGamesWon = cellText(valueOf(t.MeGamesWon) + 1); break;
    case Change::Kind::CountPCWin: t.PCGamesWon = cellText(valueOf(t.PCGamesWon) + 1); break;
    case Change::Kind::Insert:
        // A total enters only while it beats the last entry of the table as it now stands.
        if (t.lastValue() < valueOf(change.entry.score))
            t.InsertRow(change.entry.name, change.entry.date, change.entry.score);
        break;
    }
}

void HighScores::markOurEntries(ScoreTable& t) const {
    t.isNew.fill(false);
    for (const ScoreEntry& ours : m_ours) {
        for (int i = 0; i < kTableEntries; ++i) {
            if (!t.isNew[i] && t.entries[i] == ours) {
                t.isNew[i] = true;
                break;
            }
        }
    }
}

struct HighScores::Written {
    SaveResult result;
    std::optional<ScoreTable> start; // the table the changes were made to, if it could be read
    ScoreTable shown;                // the table written, less the changes made on the disk only
};

HighScores::Written HighScores::writeTo(const std::filesystem::path& target, const std::vector<Change>& changes,
                                        const std::vector<Change>& diskOnly, std::optional<ScoreTable> start) {
    Written written;
    std::unique_ptr<ScoreFileLock> lock;
    if (m_locks) {
        LockProblem problem;
        lock = m_locks->lock(target, problem);
        if (!lock) {
            written.result = SaveResult{false, problem.folderRefused, problem.why};
            return written;
        }
    }
    if (!start) {
        // The table as it stands now: the file being replaced, or while there is none, the
        // starting table. A file there that cannot be read is never replaced.
        std::error_code error;
        if (std::filesystem::exists(target, error)) {
            start = loadScoreFile(target);
            if (!start) {
                const bool regular = std::filesystem::is_regular_file(target, error);
                written.result = SaveResult{false, false, regular ? "it cannot be read" : "it is not a regular file"};
                return written;
            }
        } else {
            start = loadScoreFile(m_paths.read).value_or(ScoreTable{});
        }
    }
    written.start = start;
    written.shown = *start;
    for (const Change& change : changes) apply(written.shown, change);
    ScoreTable onDisk = written.shown;
    for (const Change& change : diskOnly) apply(onDisk, change);
    written.result = saveScoreFile(target, onDisk);
    return written;
}

bool HighScores::WriteFile(const std::vector<Change>& changes, const std::vector<Change>& diskOnly) {
    // A clear wipes whatever was still to be written before it.
    const bool clears = std::any_of(changes.begin(), changes.end(),
                                    [](const Change& change) { return change.kind == Change::Kind::Clear; });
    std::vector<Change> all = clears ? std::vector<Change>() : m_pending;
    all.insert(all.end(), changes.begin(), changes.end());

    const std::filesystem::path target = m_paths.write;
    Written written = writeTo(target, all, diskOnly, std::nullopt);
    std::string message;
    const std::string why = written.result.why;
    if (!written.result)
        message =
            "The high scores could not be saved in the file \"" + target.string() + "\": " + written.result.why + ".";

    if (!written.result && written.result.folderRefused && !m_paths.fallback.empty() && m_paths.fallback != target) {
        // This folder cannot take the table (read-only, full): the user's data folder takes it,
        // starting from the table this one holds.
        const std::filesystem::path fallback = m_paths.fallback;
        std::optional<ScoreTable> start = written.start;
        if (!start) {
            std::error_code error;
            if (std::filesystem::is_regular_file(target, error)) start = loadScoreFile(target);
        }
        Written moved = writeTo(fallback, all, diskOnly, start);
        if (moved.result) {
            // The table has moved: the old one must not stand in the way of the next opening.
            std::error_code error;
            if (start && std::filesystem::is_regular_file(target, error) && !std::filesystem::is_symlink(target, error))
                std::filesystem::remove(target, error);
            m_paths = ScoreFilePaths{fallback, fallback};
            written = std::move(moved);
        } else {
            message += "\nNor in \"" + fallback.string() + "\": " + moved.result.why + ".";
        }
    }

    m_lastWriteSucceeded = written.result.saved;
    if (written.result) {
        m_pending.clear();
        m_lastWriteProblem.clear();
        table = std::move(written.shown);
        markOurEntries(table);
        return true;
    }
    // The table shown keeps the changes, and the next write tries them again.
    m_pending = std::move(all);
    for (const Change& change : changes) apply(table, change);
    markOurEntries(table);
    m_lastWriteProblem = why;
    m_questions.tell("Quintabble", message);
    return false;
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
    // Nothing of this screen stays in the table, and the computer's entry that was written ahead
    // of the user's goes with the rest: the rules make it after the name.
    m_ours.clear();
    m_pcEntryOnDisk = false;
    WriteFile({Change{Change::Kind::Clear}});
    show();
}

void HighScores::takeNameAsReturnWould() {
    // The name in the box, else the last name entered, else the heading of the player's column.
    if (NameEntered) return;
    m_confirmedName = NameBox;
    if (m_confirmedName.empty()) {
        m_confirmedName = m_program.LastEnteredName.empty() ? "YOU" : m_program.LastEnteredName;
        m_nameTyped = false;
    }
}

void HighScores::pressReturn() {
    if (!m_waitingForName) {
        if (closeRequested) closeRequested();
        return;
    }
    // Leaving at the prompt still enters the total; the screen closes once it is in.
    takeNameAsReturnWould();
    NameEntered = true;
    m_closeAfterEntry = true;
    m_scheduler.notify();
}

void HighScores::enterBeforeClosing() {
    if (!m_waitingForName) return;
    takeNameAsReturnWould();
    NameEntered = true;
    enterTheName();
    // Nothing is left for the waiting entry to do, and nothing will run it again.
    m_scheduler.abandon();
}

} // namespace quintabble
