#pragma once
// The game review: the last game the player finished, judged against the best play. A table of
// the player's thirteen turns (what was kept after each roll and what was scored, the best choice
// at each of those points, and the expected points the turn gave away), the details of the turn
// chosen in it, a chart of the player's expected final total through the game, and what the
// player's play and the computer's rules cost, each judged on its own column. Until the strategy
// table is there, the screen says how far its building has got. "Return" (also Enter and Escape)
// closes it.

#include "coach/qt/review_chart.h"
#include "coach/review.h"
#include "platform/qt/child_screen.h"

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace quintabble {

class CoachTable;

class frmReview final : public ChildScreen {
    Q_OBJECT
public:
    frmReview(QWidget* parent, CoachTable& coach, coach::GameRecord record);

    const coach::GameRecord& record() const { return m_record; }
    // "Return" has the focus; the table of turns is the next Tab stop.
    void opened() override;
    QWidget* focusTarget() const override;

    // For tests.
    QTableWidget* turns() const { return m_turns; }
    QLabel* details() const { return m_details; }
    QLabel* totals() const { return m_totals; }
    ReviewChart* chart() const { return m_chart; }
    const std::optional<coach::JudgedSide>& judgedPlayer() const { return m_player; }
    const std::optional<coach::JudgedSide>& judgedComputer() const { return m_computer; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The verdict and the final totals, said once when the review is in front with them.
    void sayVerdict();
    void fillPlays();
    // Judges both sides once the strategy table is there; until then shows how far it is.
    void judgeWhenReady();
    void showDetails(int turn);
    void fitTable();

    CoachTable& m_coach;
    coach::GameRecord m_record;
    std::optional<coach::JudgedSide> m_player;
    std::optional<coach::JudgedSide> m_computer;
    QTableWidget* m_turns = nullptr;
    QLabel* m_details = nullptr;
    QLabel* m_totals = nullptr;
    ReviewChart* m_chart = nullptr;
    QPushButton* cmdReturn = nullptr;
    QString m_verdict;
    bool m_verdictSaid = false;
    int m_shownTurn = 0; // the turn whose details are shown
};

} // namespace quintabble
