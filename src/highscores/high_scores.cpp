#include "highscores/high_scores.h"

#include "highscores/score_file.h"
#include "scoring/scorecard.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace quintabble {

namespace {

void apply(ScoreTable& t, const ScoreChange& change) {
    switch (change.kind) {
    case ScoreChange::Kind::Clear: t.clear(); break;
    case ScoreChange::Kind::CountUserWin: t.MeGamesWon = cellText(valueOf(t.MeGamesWon) + 1); break;
    case ScoreChange::Kind::CountPCWin: t.PCGamesWon = cellText(valueOf(t.PCGamesWon) + 1); break;
    case ScoreChange::Kind::Insert:
        // A total enters only while it beats the last entry of the table as it now stands.
        if (t.lastValue() < valueOf(change.score)) t.InsertRow(change.name, change.date, change.score);
        break;
    }
}

struct Written {
    SaveResult result;
    std::optional<ScoreTable> start; // the table the changes were made to, if it could be read
    ScoreTable table;                // the table written
};

Written writeTo(ScoreFileLocks* locks, const std::filesystem::path& startingTable, const std::filesystem::path& target,
                const std::vector<ScoreChange>& changes, std::optional<ScoreTable> start) {
    Written written;
    std::unique_ptr<ScoreFileLock> lock;
    if (locks) {
        LockProblem problem;
        lock = locks->lock(target, problem);
        if (!lock) {
            written.result = SaveResult{false, problem.folderRefused, problem.why, problem.reason};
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
                written.result =
                    regular ? SaveResult{false, false, "it cannot be read", {"scores.reason.unreadable"}}
                            : SaveResult{false, false, "it is not a regular file", {"scores.reason.not_regular"}};
                return written;
            }
        } else {
            start = loadScoreFile(startingTable).value_or(ScoreTable{});
        }
    }
    written.start = start;
    written.table = *start;
    for (const ScoreChange& change : changes) apply(written.table, change);
    written.result = saveScoreFile(target, written.table);
    return written;
}

struct Saved {
    bool saved = false;
    ScoreTable table;    // the table written
    std::string why;     // why it was not, as the file's own reason gives it
    std::string message; // the whole report, for the user
    WriteReport report;  // the same, by what it says
};

// Writes `changes` to the table at `paths`, or where its folder refuses it, to the fallback place,
// which `paths` then names.
Saved writeChanges(ScoreFilePaths& paths, ScoreFileLocks* locks, const std::vector<ScoreChange>& changes) {
    const std::filesystem::path target = paths.write;
    Written written = writeTo(locks, paths.read, target, changes, std::nullopt);
    Saved saved;
    if (!written.result) {
        saved.why = written.result.why;
        saved.message =
            "The high scores could not be saved in the file \"" + target.string() + "\": " + written.result.why + ".";
        saved.report = WriteReport{target.string(), written.result.why, written.result.reason};
    }

    if (!written.result && written.result.folderRefused && !paths.fallback.empty() && paths.fallback != target) {
        // This folder cannot take the table (read-only, full): the user's data folder takes it,
        // starting from the table this one holds.
        const std::filesystem::path fallback = paths.fallback;
        std::optional<ScoreTable> start = written.start;
        if (!start) {
            std::error_code error;
            if (std::filesystem::is_regular_file(target, error)) start = loadScoreFile(target);
        }
        Written moved = writeTo(locks, paths.read, fallback, changes, start);
        if (moved.result) {
            // The table has moved: the old one must not stand in the way of the next opening.
            std::error_code error;
            if (start && std::filesystem::is_regular_file(target, error) && !std::filesystem::is_symlink(target, error))
                std::filesystem::remove(target, error);
            paths = ScoreFilePaths{fallback, fallback};
            written = std::move(moved);
        } else {
            saved.message += "\nNor in \"" + fallback.string() + "\": " + moved.result.why + ".";
            saved.report.fallback = WriteReport::Place{fallback.string(), moved.result.why, moved.result.reason};
        }
    }
    saved.saved = written.result.saved;
    if (saved.saved) {
        saved.why.clear();
        saved.message.clear();
        saved.report = {};
        saved.table = std::move(written.table);
    }
    return saved;
}

} // namespace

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
    // Changes that an earlier write could not put on the disk are part of the table all the same.
    for (const Change& change : m_program.unsavedScores) apply(table, change);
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
    Change change{Change::Kind::Insert, storableText(name), m_date.today(), score};
    m_ours.push_back(ScoreEntry{change.name, change.date, change.score});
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
    // lower one never moves it: the computer's now if it won, after the user's if it lost. The
    // file is written now with what is decided before the name is asked, in case the program
    // ends at the prompt.
    std::vector<Change> decided;
    if (m_user > m_pc) decided.push_back({Change::Kind::CountUserWin});
    if (m_pc > m_user) decided.push_back({Change::Kind::CountPCWin});
    if (m_pc > m_user) decided.push_back(insertion("PC", m_pcFinal));
    WriteFile(decided, Report::AfterTheEntry);

    // The user's total is asked for when it beats the last entry as the table stands now, the
    // computer's winning entry included.
    if (table.lastValue() < m_user) {
        NameLabel = "You have a New High Score of " + m_userFinal + ". Type your name then click OK.";
        NameLabelTotal = m_userFinal;
        promptVisible = true;
        NameBox = m_program.LastEnteredName;
        giveFocus(ScoresFocus::NameBox);
        NameEntered = false;
        m_nameTyped = true;
        m_nameWasAsked = true;
        m_waitingForName = true;
        show();

        co_await m_scheduler.until([this] { return NameEntered; });

        enterTheName(Report::AfterTheEntry);
    } else if (m_user > m_pc && table.lastValue() < m_pc) {
        // The computer lost: its total enters only if it still beats the last entry.
        WriteFile({insertion("PC", m_pcFinal)}, Report::AfterTheEntry);
    }
    // One report for the whole entry, once it is over: a write that failed before the name was
    // asked is tried again with the user's entry.
    if (!m_lastWriteSucceeded) reportFailedWrite();
    show();
}

void HighScores::enterTheName(Report report) {
    m_waitingForName = false;
    promptVisible = false;
    NewEntryName = storableText(m_confirmedName);
    if (m_nameTyped) m_program.LastEnteredName = NewEntryName;
    NewEntryScore = m_userFinal;

    std::vector<Change> rest{insertion(NewEntryName, NewEntryScore)};
    // The computer lost: its total follows the user's, if it still beats the last entry then.
    if (m_user > m_pc) rest.push_back(insertion("PC", m_pcFinal));
    WriteFile(rest, report);
    show();
}

void HighScores::InsertRow() { table.InsertRow(NewEntryName, m_date.today(), NewEntryScore); }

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

bool HighScores::WriteFile(const std::vector<Change>& changes, Report report) {
    // A clear wipes whatever was still to be written before it.
    const bool clears = std::any_of(changes.begin(), changes.end(),
                                    [](const Change& change) { return change.kind == Change::Kind::Clear; });
    std::vector<Change> all = clears ? std::vector<Change>() : m_program.unsavedScores;
    all.insert(all.end(), changes.begin(), changes.end());

    Saved saved = writeChanges(m_paths, m_locks, all);
    m_lastWriteSucceeded = saved.saved;
    if (saved.saved) {
        m_program.unsavedScores.clear();
        m_lastWriteProblem.clear();
        m_lastWriteMessage.clear();
        m_lastWriteReport = {};
        table = std::move(saved.table);
        markOurEntries(table);
        return true;
    }
    // The table shown keeps the changes, and the next write, of this screen or a later one, tries
    // them again.
    m_program.unsavedScores = std::move(all);
    for (const Change& change : changes) apply(table, change);
    markOurEntries(table);
    m_lastWriteProblem = saved.why;
    m_lastWriteMessage = saved.message;
    m_lastWriteReport = saved.report;
    if (report == Report::Now) reportFailedWrite();
    return false;
}

void HighScores::reportFailedWrite() {
    m_questions.tell("Quintabble", reportWords ? reportWords(m_lastWriteReport) : m_lastWriteMessage);
}

bool HighScores::saveUnsaved(ProgramState& program, const ScoreFilePaths& paths, ScoreFileLocks* locks,
                             std::string& message) {
    if (program.unsavedScores.empty()) return true;
    ScoreFilePaths where = paths;
    const Saved saved = writeChanges(where, locks, program.unsavedScores);
    if (!saved.saved) {
        message = saved.message;
        return false;
    }
    program.unsavedScores.clear();
    return true;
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
    // Nothing of this screen stays in the table.
    m_ours.clear();
    WriteFile({Change{Change::Kind::Clear}}, Report::Now);
    show();
}

void HighScores::takeNameAsReturnWould() {
    // The name in the box, else the last name entered, else the heading of the player's column.
    if (NameEntered) return;
    m_confirmedName = NameBox;
    if (m_confirmedName.empty()) {
        m_confirmedName = m_program.LastEnteredName.empty() ? DefaultName : m_program.LastEnteredName;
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

bool HighScores::enterBeforeClosing() {
    if (!m_waitingForName) return false;
    takeNameAsReturnWould();
    NameEntered = true;
    // A program on its way out says nothing in a box, whatever becomes of the write: nobody may be
    // there to close it. The entry that would report it is dropped below.
    enterTheName(Report::AfterTheEntry);
    // Nothing is left for the waiting entry to do, and nothing will run it again.
    m_scheduler.abandon();
    return true;
}

} // namespace quintabble
