/*
 * Shows the figures of every kept game and lets the player pick one to review. The constructor
 * builds the widgets, then load() reads the history summaries, works out the statistics, and fills
 * the label, the totals table, the spread chart and the list. The cost chart waits until the
 * coach's strategy table exists. After that, a zero-interval timer runs judgeSome(), which judges
 * unjudged games in slices of at most kJudgeStepMs, writes each cost back to the history, and
 * refreshes the list's cost column. GameListModel reads the screen's own summaries vector by
 * reference, newest game first. Enter, a double click or "Review Game" emits reviewRequested with
 * the chosen game's id.
 */
#include "history/qt/statistics_screen.h"

#include "coach/qt/coach_table.h"
#include "coach/review.h"
#include "platform/qt/accessible_role.h"
#include "platform/qt/announcer.h"
#include "platform/qt/palette.h"
#include "platform/qt/screen_keys.h"
#include "platform/qt/ui_units.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace quintabble {

using ui::rectTw;

namespace {

// Every text of the screen, its charts and its list is translated in one context, the screen's:
// QCoreApplication::translate("frmStatistics", English, id), the id being the text's entry in the
// message catalogue ("stats.*").

const QColor& kTitleRed = palette::kRed;
const QColor& kPointBlue = palette::kBlue;
const QColor& kTrendOrange = palette::kOrange;
// How long one step of judging the games may keep the screen from its input.
constexpr int kJudgeStepMs = 12;
// The mean drawn through the costs: of this many games.
constexpr long kTrendGames = 10;

// Formats with the default locale, so the decimal separator follows it: 12.5 may read "12,5".
QString oneDecimal(double value) { return QLocale().toString(value, 'f', 1); }

// A grid step of 10, 25, 50 or 100 that gives at most six lines up to `top`.
double gridStep(double top) {
    // Takes the first step that gives six lines or fewer. For top 30: 30/1 = 30 and 30/2 = 15 are
    // too many, and 30/5 = 6 fits, so the step is 5. Only tops above 300 fall through to 100.
    for (const double s : {1.0, 2.0, 5.0, 10.0, 25.0, 50.0})
        if (top / s <= 6) return s;
    return 100;
}

// Points at the pixels they fall on, each pixel once: over thousands of games most of them share
// pixels, and each point drawn costs a round dot's outline. A few points are drawn round and
// smooth, many as small squares.
void drawPointsOnce(QPainter& p, const std::vector<QPointF>& points, const QRect& area, const QColor& colour) {
    // With few points each can afford a round, antialiased dot; past 400 they are thinned to one
    // square per pixel.
    if (points.size() <= 400) {
        p.setPen(QPen(colour, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPoints(points.data(), static_cast<int>(points.size()));
        return;
    }
    // One flag per pixel of the area, indexed row by row as y * (width + 1) + x.
    std::vector<bool> taken(static_cast<std::size_t>(area.width() + 1) * static_cast<std::size_t>(area.height() + 1));
    std::vector<QPoint> once;
    for (const QPointF& point : points) {
        // Clamping puts a point outside the area on its edge pixel, so the index stays inside the
        // flags.
        const int x = std::clamp(static_cast<int>(std::lround(point.x())), area.left(), area.right()) - area.left();
        const int y = std::clamp(static_cast<int>(std::lround(point.y())), area.top(), area.bottom()) - area.top();
        const std::size_t at =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(area.width() + 1) + static_cast<std::size_t>(x);
        // The first point to land on a pixel keeps it; later ones on the same pixel are dropped.
        if (taken[at]) continue;
        taken[at] = true;
        once.emplace_back(x + area.left(), y + area.top());
    }
    // Saved and restored so that the unantialiased square pen does not carry over to whatever the
    // chart draws next, such as the trend line.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap));
    p.drawPoints(once.data(), static_cast<int>(once.size()));
    p.restore();
}

} // namespace

// --- the list of games --------------------------------------------------------------------------

class GameListModel final : public QAbstractTableModel {
public:
    // kColumns is the count of the columns before it, so it must stay last.
    enum Column { NumberColumn, PlayedColumn, PlayerColumn, PcColumn, CostColumn, kColumns };

    // Keeps a reference, not a copy. The vector must outlive the model and be reset through
    // refresh() whenever it is replaced.
    GameListModel(QObject* parent, const std::vector<history::GameSummary>& games)
        : QAbstractTableModel(parent), m_games(games) {}

    // The newest game first.
    const history::GameSummary& at(int row) const {
        // Rows run backwards over the vector: with 5 games, row 0 is m_games[4] and row 4 is
        // m_games[0].
        return m_games[m_games.size() - 1 - static_cast<std::size_t>(row)];
    }
    // An empty reset is enough because the model holds no copy; views simply reread the vector.
    void refresh() {
        beginResetModel();
        endResetModel();
    }
    void costsChanged() {
        // Judging changes only the cost column. The empty check avoids an index at row -1.
        if (!m_games.empty()) emit dataChanged(index(0, CostColumn), index(rowCount() - 1, CostColumn));
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_games.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }

    QVariant data(const QModelIndex& index, int role) const override {
        // Only display text and alignment are supplied; every other role gets an empty value.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole)) return {};
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(index.column() == PlayedColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                                      : Qt::AlignRight | Qt::AlignVCenter);
        const history::GameSummary& game = at(index.row());
        switch (index.column()) {
        // Numbers count from the oldest game: with 5 games, row 0 shows 5 and row 4 shows 1.
        case NumberColumn: return rowCount() - index.row();
        case PlayedColumn:
            // playedAt holds seconds since the epoch, shown in the locale's short date and time
            // format.
            return QLocale().toString(QDateTime::fromSecsSinceEpoch(game.playedAt), QLocale::ShortFormat);
        case PlayerColumn: return static_cast<qlonglong>(game.playerTotal);
        case PcColumn: return static_cast<qlonglong>(game.pcTotal);
        case CostColumn:
            // A game without a cost yet shows the pending mark until judgeSome() sets it.
            return game.playerCost ? oneDecimal(*game.playerCost)
                                   : QCoreApplication::translate("frmStatistics", "…", "stats.cost_pending");
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Only the column titles have text; the list's vertical header is hidden anyway.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        switch (section) {
        case NumberColumn: return QCoreApplication::translate("frmStatistics", "Game", "stats.h.game");
        case PlayedColumn: return QCoreApplication::translate("frmStatistics", "Played", "stats.h.played");
        case PlayerColumn: return QCoreApplication::translate("frmStatistics", "You", "stats.you");
        case PcColumn: return QCoreApplication::translate("frmStatistics", "PC", "stats.pc");
        case CostColumn: return QCoreApplication::translate("frmStatistics", "Cost", "stats.h.cost");
        }
        return {};
    }

private:
    const std::vector<history::GameSummary>& m_games;
};

// --- the cost chart -----------------------------------------------------------------------------

CostChart::CostChart(QWidget* parent)
    : PointChart(parent, "chtCost",
                 QCoreApplication::translate("frmStatistics", "Chart of what your decisions cost, game by game",
                                             "stats.a.cost_chart")) {}

QString CostChart::pointText(std::size_t i) const {
    // An index past the costs gives an empty text.
    if (i >= costs().size()) return {};
    return QCoreApplication::translate("frmStatistics", "Game %1: your decisions cost %2 points", "stats.cost_point")
        .arg(i + 1)
        .arg(oneDecimal(costs()[i]));
}

void CostChart::setCosts(std::vector<double> costs) {
    // The costs are moved into the chart, so everything after this reads them back through
    // costs().
    setPoints(std::move(costs), true);
    const std::vector<double>& all = this->costs();
    // When costTrend gives nothing, the description says no game is judged yet.
    const std::optional<history::CostTrend> trend = history::costTrend(all, kTrendGames);
    if (!trend) {
        setAccessibleDescription(
            QCoreApplication::translate("frmStatistics", "No game judged yet.", "stats.cost_none"));
    } else {
        // The mean in the description covers every game, while the trend's first and last figures
        // cover only its n games at each end.
        double sum = 0;
        for (const double c : all) sum += c;
        setAccessibleDescription(
            QCoreApplication::translate("frmStatistics",
                                        "Over %1 games your decisions cost %2 points a game against the best play; "
                                        "the first %3 cost %4 on average, the last %3 cost %5.",
                                        "stats.a.cost_summary")
                .arg(all.size())
                .arg(oneDecimal(sum / static_cast<double>(all.size())))
                .arg(trend->n)
                .arg(oneDecimal(trend->first), oneDecimal(trend->last)));
    }
}

void CostChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int lineHeight =
        drawFrameAndTitle(p, QCoreApplication::translate("frmStatistics", "What your decisions cost, game by game",
                                                         "stats.cost_chart.title"));
    const QFontMetrics metrics = useLabelFont(p);
    // The rest reads std::max_element of the costs, so it runs only when drawWaiting has drawn
    // nothing.
    if (drawWaiting(p, lineHeight,
                    QCoreApplication::translate("frmStatistics", "No game judged yet.", "stats.cost_none")))
        return;
    const std::vector<double>& line = costs();
    const double highest = *std::max_element(line.begin(), line.end());
    // The floor of 1 keeps a step even when every cost is 0.
    const double step = gridStep(std::max(highest, 1.0));
    // Rounds the highest cost up to a whole step. For highest 13.2, gridStep gives 5 and the top
    // is ceil(2.64) * 5 = 15, so the grid shows 0, 5, 10, 15.
    const double top = std::max(step, std::ceil(highest / step) * step);
    const int labelWidth = metrics.horizontalAdvance(QString::number(static_cast<int>(top))) + 6;
    const QRectF plot(labelWidth + 2, lineHeight + 8, width() - labelWidth - 10,
                      height() - lineHeight - 14 - metrics.height());
    // Maps a cost of 0 to the plot's bottom and the top value to its top edge.
    const auto yOf = [&](double v) { return plot.bottom() - v / top * plot.height(); };
    const std::size_t n = line.size();
    const auto xOf = [&](std::size_t i) {
        // A single game sits in the middle. Otherwise games spread evenly, the first on the left
        // edge and the last on the right.
        return n == 1 ? plot.center().x() : plot.left() + plot.width() * double(i) / double(n - 1);
    };
    drawGrid(p, plot, 0, top, step, labelWidth, metrics, yOf);
    // The first and the last game along the bottom.
    p.drawText(QRectF(plot.left() - 20, plot.bottom() + 2, 40, metrics.height()), Qt::AlignCenter, QStringLiteral("1"));
    // With one game, the "1" alone marks the axis.
    if (n > 1)
        p.drawText(QRectF(plot.right() - 40, plot.bottom() + 2, 40, metrics.height()), Qt::AlignRight,
                   QString::number(n));
    p.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()), Qt::AlignCenter,
               QCoreApplication::translate("frmStatistics", "games", "stats.cost_chart.axis"));

    // A point a game, then the mean of the last ten games through them (one corner a pixel).
    std::vector<QPointF> points;
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) points.emplace_back(xOf(i), yOf(line[i]));
    // The whole widget is the area for thinning the points, not just the plot.
    drawPointsOnce(p, points, rect(), kPointBlue);
    if (n > 1) {
        QPainterPath trend;
        double sum = 0;
        int lastX = -1;
        for (std::size_t i = 0; i < n; ++i) {
            sum += line[i];
            // Keeps a sliding sum of the last kTrendGames costs: at i = 12 it holds line[3] to
            // line[12].
            if (i >= static_cast<std::size_t>(kTrendGames)) sum -= line[i - kTrendGames];
            // Until ten games exist, the mean divides by the games so far: at i = 3 it divides by
            // 4.
            const double mean = sum / double(std::min<std::size_t>(i + 1, kTrendGames));
            const QPointF point(xOf(i), yOf(mean));
            const int pixel = static_cast<int>(point.x());
            if (i == 0)
                trend.moveTo(point);
            else if (pixel != lastX || i + 1 == n)
                trend.lineTo(point);
            lastX = pixel;
        }
        p.setPen(QPen(kTrendOrange, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(trend);
    }
    const auto at = static_cast<std::size_t>(current());
    // A current index outside the costs passes a null point to drawFocus.
    drawFocus(p, at < n ? QPointF(xOf(at), yOf(line[at])) : QPointF(), 5);
}

// --- the spread of totals -------------------------------------------------------------------------

SpreadChart::SpreadChart(QWidget* parent)
    : Chart(parent, "chtSpread",
            QCoreApplication::translate("frmStatistics", "Chart of the totals, yours against the PC's",
                                        "stats.a.totals_chart")) {}

void SpreadChart::setGames(const std::vector<history::GameSummary>& games, const history::Statistics& s) {
    m_totals.clear();
    m_totals.reserve(games.size());
    long highest = 0;
    for (const history::GameSummary& g : games) {
        // x holds the player's total and y the PC's, matching the axes in paintEvent.
        m_totals.emplace_back(static_cast<int>(g.playerTotal), static_cast<int>(g.pcTotal));
        highest = std::max({highest, g.playerTotal, g.pcTotal});
    }
    // Rounds the highest total up to a multiple of 50, with 100 as the floor: 287 gives 300, and
    // 40 gives 100.
    m_top = std::max(100L, (highest + 49) / 50 * 50);
    setAccessibleDescription(
        games.empty() ? QCoreApplication::translate("frmStatistics", "No games yet.", "stats.totals_none")
                      : QCoreApplication::translate(
                            "frmStatistics",
                            "One point a game, your total across and the PC's up. Your totals: lowest %1, middle %2, "
                            "highest %3. The PC's: lowest %4, middle %5, highest %6.",
                            "stats.a.totals_summary")
                            .arg(s.player.worst)
                            .arg(s.player.median)
                            .arg(s.player.best)
                            .arg(s.pc.worst)
                            .arg(s.pc.median)
                            .arg(s.pc.best));
    // Repaints with the new totals and scale.
    update();
}

void SpreadChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int lineHeight =
        drawFrameAndTitle(p, QCoreApplication::translate("frmStatistics", "Totals: yours across, the PC's up",
                                                         "stats.totals_chart.title"));
    const QFontMetrics metrics = useLabelFont(p);
    // The top value is the widest axis label, so its width sizes the label column.
    const int labelWidth = metrics.horizontalAdvance(QString::number(m_top)) + 6;
    // A square plot: the line of drawn games runs corner to corner.
    const double side = std::min(width() - labelWidth - 12.0, height() - lineHeight - 14.0 - metrics.height());
    // Centres the square in the width beyond the label column.
    const QRectF plot((width() - side + labelWidth) / 2.0, lineHeight + 6, side, side);
    const auto xOf = [&](double v) { return plot.left() + v / double(m_top) * plot.width(); };
    const auto yOf = [&](double v) { return plot.bottom() - v / double(m_top) * plot.height(); };
    // Up to 300, lines fall every 50 (0 to 300 gives 7 lines); above that, every 100.
    const double step = m_top > 300 ? 100 : 50;
    // The small tolerance keeps the line at m_top itself despite floating-point sums.
    for (double v = 0; v <= m_top + 0.01; v += step) {
        p.setPen(palette::kGridGrey);
        p.drawLine(QPointF(plot.left(), yOf(v)), QPointF(plot.right(), yOf(v)));
        p.drawLine(QPointF(xOf(v), plot.top()), QPointF(xOf(v), plot.bottom()));
        p.setPen(Qt::black);
        p.drawText(QRectF(plot.left() - labelWidth - 2, yOf(v) - metrics.height() / 2.0, labelWidth, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(static_cast<int>(v)));
        p.drawText(QRectF(xOf(v) - 20, plot.bottom() + 2, 40, metrics.height()), Qt::AlignCenter,
                   QString::number(static_cast<int>(v)));
    }
    p.setPen(QPen(palette::kGrey, 1, Qt::DashLine));
    // Points on this diagonal are drawn games; below it the player's total is higher, above it the
    // PC's.
    p.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.top()));
    if (m_totals.empty()) {
        p.setPen(Qt::black);
        p.drawText(plot, Qt::AlignCenter,
                   QCoreApplication::translate("frmStatistics", "No games yet.", "stats.totals_none"));
    }
    std::vector<QPointF> points;
    points.reserve(m_totals.size());
    for (const QPoint& t : m_totals) points.emplace_back(xOf(t.x()), yOf(t.y()));
    // Thinning uses the plot's pixels, so points on the same pixel of the plot are drawn once.
    drawPointsOnce(p, points, plot.toAlignedRect(), kPointBlue);
    drawFocusFrame(p);
}

// --- the screen ---------------------------------------------------------------------------------

frmStatistics::frmStatistics(QWidget* parent, history::HistoryFile& history, CoachTable& coach)
    : ChildScreen(parent), m_history(history), m_coach(coach) {
    setObjectName("frmStatistics");
    setAccessibleName(QCoreApplication::translate("frmStatistics", "Statistics", "stats.title"));

    QLabel* title =
        ui::makeLabel(this, QCoreApplication::translate("frmStatistics", "Statistics", "stats.title"),
                      QRect(8, 2, 616, 30), ui::serif(18, ui::Bold | ui::Italic), kTitleRed, Qt::AlignCenter);
    title->setObjectName("lblTitle");

    m_games = new QLabel(this);
    m_games->setObjectName("lblGames");
    m_games->setGeometry(8, 34, 300, 34);
    m_games->setFont(ui::sans(8.25, ui::Bold));
    m_games->setWordWrap(true);
    m_games->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Five rows by two columns, filled by showFigures(): rows in the order of the labels below,
    // column 0 the player's and column 1 the PC's.
    m_totals = new QTableWidget(5, 2, this);
    m_totals->setObjectName("tblTotals");
    m_totals->setAccessibleName(QCoreApplication::translate("frmStatistics", "Totals, fives of a kind and upper bonus",
                                                            "stats.a.totals_table"));
    m_totals->setGeometry(8, 70, 300, 128);
    m_totals->setHorizontalHeaderLabels({QCoreApplication::translate("frmStatistics", "You", "stats.you"),
                                         QCoreApplication::translate("frmStatistics", "PC", "stats.pc")});
    m_totals->setVerticalHeaderLabels({QCoreApplication::translate("frmStatistics", "Mean total", "stats.mean"),
                                       QCoreApplication::translate("frmStatistics", "Best total", "stats.best"),
                                       QCoreApplication::translate("frmStatistics", "Worst total", "stats.worst"),
                                       QCoreApplication::translate("frmStatistics", "Fives of a kind", "stats.fives"),
                                       QCoreApplication::translate("frmStatistics", "Upper bonus", "stats.bonus")});
    // The table only displays: no editing, no scroll bars, and stretched sections so all cells fit
    // the fixed box.
    m_totals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_totals->setTabKeyNavigation(false);
    m_totals->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_totals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_totals->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_totals->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_totals->horizontalHeader()->setFont(ui::sans(8.25, ui::Bold));
    m_totals->verticalHeader()->setFont(ui::sans(8.25, ui::Bold));
    m_totals->setFont(ui::sans(8.25));

    // The model reads m_summaries by reference; load() assigns into the same vector, so the
    // reference stays valid.
    m_model = new GameListModel(this, m_summaries);
    m_list = new QTableView(this);
    m_list->setObjectName("tblGames");
    m_list->setAccessibleName(
        QCoreApplication::translate("frmStatistics", "Your games, the newest first", "stats.a.games"));
    m_list->setModel(m_model);
    m_list->setGeometry(8, 204, 300, 162);
    m_list->verticalHeader()->hide();
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setTabKeyNavigation(false);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setWordWrap(false);
    m_list->setFont(ui::sans(8.25));
    m_list->horizontalHeader()->setFont(ui::sans(8.25, ui::Bold));
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row heights of one text line plus 4 pixels.
    m_list->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_list->font()).height() + 4);
    const QFontMetrics cells(m_list->font());
    // Widths come from sample digits: up to five-digit game numbers, four-digit totals and costs
    // like 999.9.
    const int number = cells.horizontalAdvance(QStringLiteral("00000")) + 10;
    const int total = cells.horizontalAdvance(QStringLiteral("0000")) + 14;
    const int cost = cells.horizontalAdvance(QStringLiteral("000.0")) + 12;
    m_list->setColumnWidth(GameListModel::NumberColumn, number);
    m_list->setColumnWidth(GameListModel::PlayerColumn, total);
    m_list->setColumnWidth(GameListModel::PcColumn, total);
    m_list->setColumnWidth(GameListModel::CostColumn, cost);
    // The date takes what is left beside the scroll bar.
    m_list->setColumnWidth(GameListModel::PlayedColumn, 300 - 2 * m_list->frameWidth() - number - 2 * total - cost -
                                                            m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    m_costChart = new CostChart(this);
    m_costChart->setGeometry(316, 34, 308, 164);
    m_spread = new SpreadChart(this);
    m_spread->setGeometry(316, 204, 308, 162);

    cmdReview = new QPushButton(QCoreApplication::translate("frmStatistics", "Review Game", "stats.review"), this);
    cmdReview->setObjectName("cmdReview");
    cmdReview->setGeometry(rectTw(2400, 5640, 1500, 405));
    cmdReview->setAutoDefault(true);
    // Review Game opens the list's current game.
    connect(cmdReview, &QPushButton::clicked, this, &frmStatistics::reviewChosen);
    cmdReturn = new QPushButton(QCoreApplication::translate("frmStatistics", "Return", "stats.return"), this);
    cmdReturn->setObjectName("cmdReturn");
    cmdReturn->setGeometry(rectTw(5580, 5640, 1500, 405));
    cmdReturn->setAutoDefault(true);
    connect(cmdReturn, &QPushButton::clicked, this, &ChildScreen::closeScreen);

    // Tab: the review button, the figures, the games, the cost chart, the spread.
    setTabOrder(cmdReturn, cmdReview);
    // Continues the chain from cmdReturn so Tab visits the figures, the list and both charts in
    // order.
    setTabOrder(cmdReview, m_totals);
    setTabOrder(m_totals, m_list);
    setTabOrder(m_list, m_costChart);
    setTabOrder(m_costChart, m_spread);
    // A double click opens a game; Enter too (eventFilter).
    connect(m_list, &QAbstractItemView::doubleClicked, this, &frmStatistics::reviewChosen);
    // Lets eventFilter take Enter on the list before the list handles it.
    m_list->installEventFilter(this);

    // A zero interval fires as soon as the event loop is free; each firing judges for at most
    // kJudgeStepMs, so input is handled between slices.
    m_judging = new QTimer(this);
    m_judging->setInterval(0);
    connect(m_judging, &QTimer::timeout, this, &frmStatistics::judgeSome);
    // Must run before judgeWhenReady(), which reads m_figures.unjudged; the timer must already
    // exist too.
    load();
    // Each change of the coach table rechecks: the progress text updates, or judging starts once
    // the table is there.
    connect(&m_coach, &CoachTable::changed, this, &frmStatistics::judgeWhenReady);
    judgeWhenReady();
}

frmStatistics::~frmStatistics() = default;

void frmStatistics::load() {
    // Replaces the summaries wholesale; the model is reset right after because it reads this
    // vector.
    m_summaries = m_history.summaries();
    m_model->refresh();
    m_figures = history::workOut(m_summaries);
    showFigures();
    m_spread->setGames(m_summaries, m_figures);
    // Row 0 is the newest game, so it is chosen first.
    if (!m_summaries.empty()) m_list->setCurrentIndex(m_model->index(0, GameListModel::NumberColumn));
    // With no games there is nothing to review.
    cmdReview->setEnabled(!m_summaries.empty());
}

void frmStatistics::showFigures() {
    const history::Statistics& s = m_figures;
    // With no games, the label shows the history's message if it has one, or else says where games
    // will appear.
    if (s.games == 0) {
        m_games->setText(
            m_history.message().empty()
                ? QCoreApplication::translate("frmStatistics", "No games yet: every game you finish is kept here.",
                                              "stats.empty")
                : QCoreApplication::translate("frmStatistics", "The history cannot be read: %1", "stats.unreadable")
                      .arg(QString::fromStdString(m_history.message())));
    } else {
        // Won, lost and drawn come from the worked-out figures.
        m_games->setText(QCoreApplication::translate(
                             "frmStatistics", "Games played: %1. You won %2, lost %3 and drew %4.", "stats.summary")
                             .arg(s.games)
                             .arg(s.won)
                             .arg(s.lost)
                             .arg(s.drawn));
    }
    // Each call makes new items; setItem replaces whatever the cell held before.
    const auto set = [&](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_totals->setItem(row, column, item);
    };
    const bool any = s.games > 0;
    int column = 0;
    // Column 0 gets the player's figures and column 1 the PC's; with no games, every cell is
    // emptied.
    for (const history::SideFigures* side : {&s.player, &s.pc}) {
        set(0, column, any ? oneDecimal(side->mean) : QString());
        set(1, column, any ? QString::number(side->best) : QString());
        set(2, column, any ? QString::number(side->worst) : QString());
        set(3, column, any ? QString::number(side->fives) : QString());
        set(4, column,
            any ? QCoreApplication::translate("frmStatistics", "%1% of games", "stats.bonus_rate")
                      .arg(std::lround(side->bonusRate * 100))
                : QString());
        // Moves on to the PC's column.
        ++column;
    }
}

void frmStatistics::judgeWhenReady() {
    const coach::StrategyTable* table = m_coach.table();
    // When nothing is left to judge, the costs are shown at once and the table is not needed.
    if (m_figures.unjudged == 0) {
        showCosts();
        return;
    }
    if (!table) {
        // Asks the coach for its table and shows how far building has got.
        m_coach.request();
        const double done = m_coach.progress();
        m_costChart->setWaiting(
            done > 0 ? QCoreApplication::translate("frmStatistics", "Working out the best play: %1% done.",
                                                   "stats.working.progress")
                           .arg(static_cast<int>(done * 100))
                     : QCoreApplication::translate("frmStatistics", "Working out the best play...", "stats.working"));
        return;
    }
    // The check keeps an already running timer from being restarted by repeated change signals.
    if (!m_judging->isActive()) m_judging->start();
}

void frmStatistics::judgeSome() {
    const coach::StrategyTable* table = m_coach.table();
    // Without the table nothing can be judged, so the timer stops; a later change signal starts it
    // again.
    if (!table) return m_judging->stop();
    QElapsedTimer spent;
    spent.start();
    // The time check comes after the index check and passes at the start, so each call handles at
    // least one game.
    while (m_nextToJudge < m_summaries.size() && spent.elapsed() < kJudgeStepMs) {
        history::GameSummary& game = m_summaries[m_nextToJudge++];
        // Games already costed are passed over without reading them.
        if (game.playerCost) continue;
        // A game the history cannot give back is passed over and keeps no cost.
        if (const std::optional<history::FinishedGame> whole = m_history.game(game.id)) {
            game.playerCost = coach::judgeSide(*table, whole->record.user).cost;
            // Writes the cost to the history so later openings find it judged.
            m_history.setCost(game.id, *game.playerCost);
        }
    }
    // Recomputes the figures so the costs list and unjudged count take in this slice.
    m_figures = history::workOut(m_summaries);
    m_model->costsChanged();
    if (m_nextToJudge >= m_summaries.size()) {
        m_judging->stop();
        showCosts();
    } else {
        // Progress counts the costs known so far against all games: 37 of 120, say.
        m_costChart->setWaiting(
            QCoreApplication::translate("frmStatistics", "Judging your games: %1 of %2 done.", "stats.judging")
                .arg(m_figures.costs.size())
                .arg(m_summaries.size()));
    }
}

// Hands the chart a copy of the figures' costs; setCosts takes them by value.
void frmStatistics::showCosts() { m_costChart->setCosts(m_figures.costs); }

std::int64_t frmStatistics::chosenGame() const {
    const QModelIndex current = m_list->currentIndex();
    // Gives 0 when the list has no current row, and otherwise the id of that row's game, newest
    // first.
    return current.isValid() ? m_model->at(current.row()).id : 0;
}

void frmStatistics::reviewChosen() {
    // Only a non-zero id is emitted, so with no current row nothing happens.
    if (const std::int64_t id = chosenGame()) emit reviewRequested(id);
}

// Focus starts on Return, matching focusTarget().
void frmStatistics::opened() { cmdReturn->setFocus(); }

QWidget* frmStatistics::focusTarget() const { return cmdReturn; }

bool frmStatistics::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the list opens the game it stands on, and nothing else: the list would pass the key
    // on to the screen, whose "Return" it would press once the review has taken the focus.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            reviewChosen();
            return true;
        }
    }
    // Every other event goes on to the base class.
    return ChildScreen::eventFilter(watched, event);
}

void frmStatistics::keyPressEvent(QKeyEvent* event) {
    // pressOnEnterOrEscape gets the key first; when it does not handle it, the base class does.
    if (!pressOnEnterOrEscape(event, cmdReturn)) ChildScreen::keyPressEvent(event);
}

} // namespace quintabble
