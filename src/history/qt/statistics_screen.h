#pragma once
// The Statistics screen: every game the history keeps, in figures. How many were played, won, lost
// and drawn; each side's mean, best and worst totals, its fives of a kind and how often its upper
// lines earned the bonus; a chart of what the player's decisions cost against the best play, game
// by game (is the player getting better?); the spread of both sides' totals, one point a game; and
// the list of games, any of which opens in the Game Review. Until the coach's strategy table is
// there, the cost chart says how far its building has got; games not judged yet are judged then,
// a few at a time, and their costs kept in the history. "Return" (also Enter and Escape) closes it.

#include "history/history_file.h"
#include "history/statistics.h"
#include "platform/qt/child_screen.h"
#include "platform/qt/point_chart.h"

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;

namespace quintabble {

class CoachTable;
class GameListModel;

// What the player's decisions cost in each game, oldest first, with the mean of the last ten
// drawn through them.
class CostChart final : public PointChart {
    Q_OBJECT
public:
    explicit CostChart(QWidget* parent);
    void setCosts(std::vector<double> costs);
    // Shown in place of the points while there are none to show.
    void setWaiting(const QString& text) { showWaiting(text); }
    const std::vector<double>& costs() const { return values(); }
    // A point in words: "Game 3: your decisions cost 12.5 points".
    QString pointText(std::size_t i) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One point a game: the player's total across, the computer's up, and the line of drawn games
// between them (the player's wins lie below it).
class SpreadChart final : public Chart {
    Q_OBJECT
public:
    explicit SpreadChart(QWidget* parent);
    void setGames(const std::vector<history::GameSummary>& games, const history::Statistics& figures);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QPoint> m_totals; // x the player's, y the computer's
    long m_top = 300;
};

class frmStatistics final : public ChildScreen {
    Q_OBJECT
public:
    frmStatistics(QWidget* parent, history::HistoryFile& history, CoachTable& coach);
    ~frmStatistics() override;

    // "Return" has the focus; Tab goes to the figures, the games, the charts.
    void opened() override;
    QWidget* focusTarget() const override;

    const history::Statistics& figures() const { return m_figures; }
    // The game shown in the list's current row; 0 when none.
    std::int64_t chosenGame() const;

    // For tests.
    QLabel* games() const { return m_games; }
    QTableWidget* totals() const { return m_totals; }
    QTableView* list() const { return m_list; }
    CostChart* costChart() const { return m_costChart; }
    SpreadChart* spreadChart() const { return m_spread; }
    QPushButton* reviewButton() const { return cmdReview; }

signals:
    // The player asks for game `id` of the history in the Game Review.
    void reviewRequested(std::int64_t id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the history and shows its figures.
    void load();
    void showFigures();
    // Judges the games not judged yet, a few at a time, once the strategy table is there; until
    // then the cost chart says how far it has got.
    void judgeWhenReady();
    void judgeSome();
    void showCosts();
    void reviewChosen();

    history::HistoryFile& m_history;
    CoachTable& m_coach;
    std::vector<history::GameSummary> m_summaries;
    history::Statistics m_figures;
    std::size_t m_nextToJudge = 0;
    QTimer* m_judging = nullptr;

    QLabel* m_games = nullptr;
    QTableWidget* m_totals = nullptr;
    QTableView* m_list = nullptr;
    GameListModel* m_model = nullptr;
    CostChart* m_costChart = nullptr;
    SpreadChart* m_spread = nullptr;
    QPushButton* cmdReview = nullptr;
    QPushButton* cmdReturn = nullptr;
};

} // namespace quintabble
