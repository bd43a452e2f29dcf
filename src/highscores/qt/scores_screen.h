#pragma once
// frmScores, the high-score screen: games won by each side and the sixteen best totals, the name
// prompt for a new high score, "Clear Scores" and "Return". It shows a HighScores model and runs
// its entry of a result on a scheduler of its own, so closing the screen drops whatever it was
// waiting for.

#include "highscores/high_scores.h"
#include "highscores/qt/score_file_location.h"
#include "platform/program_state.h"
#include "platform/qt/child_screen.h"
#include "platform/scheduler.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quintabble {

class frmScores final : public ChildScreen {
    Q_OBJECT
public:
    // Loads the table from the file (the load steps before the screen is shown). The main
    // window places and shows the screen, then calls opened().
    frmScores(QWidget* parent, ProgramState& program, Clock& clock, Questions& questions, DateSource& date,
              ScoreFileLocation location);
    ~frmScores() override;

    // Enters a pending result (perhaps asking for a name), then puts the focus on "Return".
    void opened() override;
    // The name box while the prompt waits for a name, else "Return".
    QWidget* focusTarget() const override;

    HighScores& model() { return m_model; }
    Scheduler& scheduler() { return m_scheduler; }

private:
    void build();
    void refresh();

    Scheduler m_scheduler;
    LockFileLocks m_locks;
    HighScores m_model;
    int m_focusShown = 0;

    QLabel* m_meGamesWon = nullptr;
    QLabel* m_pcGamesWon = nullptr;
    std::array<QLabel*, kTableEntries> m_nameList{};
    std::array<QLabel*, kTableEntries> m_dateList{};
    std::array<QLabel*, kTableEntries> m_scoreList{};
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_nameBox = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_clearScores = nullptr;
    QPushButton* m_returnButton = nullptr;
};

} // namespace quintabble
