#include "coach/qt/review_screen.h"

#include "coach/coach_words.h"
#include "coach/qt/coach_table.h"
#include "coach/review_words.h"
#include "platform/qt/accessible_role.h"
#include "platform/qt/announcer.h"
#include "platform/qt/palette.h"
#include "platform/qt/screen_keys.h"
#include "platform/qt/ui_units.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace quintabble {

using ui::rectTw;

namespace {

constexpr int kTurns = 13;
const QColor& kTitleRed = palette::kRed;

enum Column { RoundColumn, PlayedColumn, BestColumn, CostColumn, kColumns };

QString text(const std::string& s) { return QString::fromStdString(s); }

// A text of the review that Tab reaches: a screen reader reads it when it takes the focus, and a
// frame shows where the focus is.
class ReadableText final : public QLabel {
public:
    explicit ReadableText(QWidget* parent) : QLabel(parent) {
        setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        setFocusPolicy(Qt::StrongFocus); // after the flags, which would make it click focus only
        setMargin(3);                    // the text clear of the focus frame
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(palette::kFocusBlue, 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

} // namespace

// --- the screen ---------------------------------------------------------------------------------

frmReview::frmReview(QWidget* parent, CoachTable& coach, coach::GameRecord record)
    : ChildScreen(parent), m_coach(coach), m_record(std::move(record)) {
    setObjectName("frmReview");
    setAccessibleName(QStringLiteral("Game Review"));

    QLabel* title = ui::makeLabel(this, QStringLiteral("Game Review"), QRect(8, 2, 616, 32),
                                  ui::serif(18, ui::Bold | ui::Italic), kTitleRed, Qt::AlignCenter);
    title->setObjectName("lblTitle");

    m_turns = new QTableWidget(kTurns, kColumns, this);
    m_turns->setObjectName("tblTurns");
    m_turns->setAccessibleName(QStringLiteral("Your turns"));
    m_turns->setGeometry(8, 38, 412, 244);
    m_turns->setHorizontalHeaderLabels({QStringLiteral("Round"), QStringLiteral("You kept and scored"),
                                        QStringLiteral("Best with your dice"), QStringLiteral("Cost")});
    m_turns->verticalHeader()->hide();
    m_turns->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_turns->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_turns->setSelectionMode(QAbstractItemView::SingleSelection);
    m_turns->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_turns->setWordWrap(false);
    // The arrow keys go from turn to turn; Tab goes on to the details.
    m_turns->setTabKeyNavigation(false);
    m_turns->setTextElideMode(Qt::ElideNone);
    m_turns->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_turns->horizontalHeader()->setHighlightSections(false);
    m_turns->horizontalHeader()->setFont(ui::sans(8.25, ui::Bold));
    m_turns->setFont(ui::sans(8.25));

    m_details = new ReadableText(this);
    m_details->setObjectName("lblDetails");
    m_details->setGeometry(8, 286, 412, 84);
    m_details->setFont(ui::sans(8.25));
    m_details->setWordWrap(true);
    m_details->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_chart = new ReviewChart(this);
    m_chart->setGeometry(428, 38, 196, 172);

    m_totals = new ReadableText(this);
    m_totals->setObjectName("lblTotals");
    m_totals->setGeometry(428, 216, 196, 154);
    m_totals->setFont(ui::sans(8.25));
    m_totals->setWordWrap(true);
    m_totals->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdReturn = new QPushButton(QStringLiteral("Return"), this);
    cmdReturn->setObjectName("cmdReturn");
    cmdReturn->setGeometry(rectTw(3990, 5640, 1500, 405));
    cmdReturn->setAutoDefault(true);
    connect(cmdReturn, &QPushButton::clicked, this, &ChildScreen::closeScreen);
    // Tab: the turns, the chosen turn's details, the chart, the totals with the verdict.
    setTabOrder(cmdReturn, m_turns);
    setTabOrder(m_turns, m_details);
    setTabOrder(m_details, m_chart);
    setTabOrder(m_chart, m_totals);

    fillPlays();
    connect(m_turns, &QTableWidget::currentCellChanged, this, [this](int row) { showDetails(row); });
    // The first turn is chosen when the table takes the focus, not before: a table view tells a
    // screen reader that its new current cell has the focus even while it has not, and the review
    // opens beneath the high scores while the name box has the focus.
    m_turns->installEventFilter(this);
    showDetails(0);
    connect(&m_coach, &CoachTable::changed, this, &frmReview::judgeWhenReady);
    m_coach.request();
    judgeWhenReady();
}

void frmReview::fillPlays() {
    for (int t = 0; t < kTurns; ++t) {
        const auto set = [&](int column, const QString& value) {
            auto* item = new QTableWidgetItem(value);
            if (column == RoundColumn || column == CostColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_turns->setItem(t, column, item);
        };
        set(RoundColumn, QString::number(t + 1));
        set(PlayedColumn,
            t < static_cast<int>(m_record.user.size()) ? text(coach::playedText(m_record.user[t])) : QString());
        set(BestColumn, QString());
        set(CostColumn, QString());
    }
    fitTable();
}

void frmReview::fitTable() {
    // Round and cost take what their texts need; the plays share the rest. A play that does not
    // fit makes the table's font smaller rather than being cut off.
    const int inside =
        m_turns->viewport()->width() > 0 ? m_turns->width() - 2 * m_turns->frameWidth() : m_turns->width() - 4;
    QFont font = m_turns->font();
    const QFont header = m_turns->horizontalHeader()->font();
    for (;;) {
        const QFontMetrics cells(font), heads(header);
        const auto widest = [&](int column) {
            int w = heads.horizontalAdvance(m_turns->horizontalHeaderItem(column)->text()) + 10;
            for (int t = 0; t < kTurns; ++t)
                if (const QTableWidgetItem* item = m_turns->item(t, column))
                    w = std::max(w, cells.horizontalAdvance(item->text()) + 10);
            return w;
        };
        const int round = widest(RoundColumn);
        const int cost = std::max(widest(CostColumn), cells.horizontalAdvance(QStringLiteral("00.0")) + 10);
        const int share = (inside - round - cost) / 2;
        if ((widest(PlayedColumn) <= share && widest(BestColumn) <= share) || font.pointSizeF() <= 6) {
            m_turns->setColumnWidth(RoundColumn, round);
            m_turns->setColumnWidth(PlayedColumn, share);
            m_turns->setColumnWidth(BestColumn, share);
            m_turns->setColumnWidth(CostColumn, inside - round - 2 * share);
            break;
        }
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    m_turns->setFont(font);
    // Thirteen rows and the header fill the table without a scroll bar.
    const int row = (m_turns->height() - 2 * m_turns->frameWidth() - m_turns->horizontalHeader()->height()) / kTurns;
    for (int t = 0; t < kTurns; ++t) m_turns->setRowHeight(t, std::max(row, QFontMetrics(font).height() + 2));
}

void frmReview::judgeWhenReady() {
    if (m_player) return;
    const coach::StrategyTable* table = m_coach.table();
    if (!table) {
        const double done = m_coach.progress();
        const QString waiting =
            done > 0 ? QStringLiteral("Working out the best play: %1% done.").arg(static_cast<int>(done * 100))
                     : QStringLiteral("Working out the best play...");
        m_totals->setText(waiting + QStringLiteral(" What your play cost follows."));
        m_chart->setWaiting(waiting);
        return;
    }
    m_player = coach::judgeSide(*table, m_record.user);
    m_computer = coach::judgeSide(*table, m_record.pc);

    std::vector<double> line;
    for (int t = 0; t < static_cast<int>(m_player->turns.size()); ++t) {
        const coach::JudgedTurn& turn = m_player->turns[t];
        line.push_back(turn.expectedBefore);
        m_turns->item(t, BestColumn)->setText(text(coach::bestText(turn)));
        QTableWidgetItem* cost = m_turns->item(t, CostColumn);
        cost->setText(text(coach::costText(turn.cost)));
        if (turn.cost >= 1) cost->setForeground(kTitleRed);
    }
    line.push_back(static_cast<double>(m_player->finalTotal));
    m_chart->setValues(line);
    fitTable();

    const long pcTotal = m_record.pc.empty() ? 0 : m_record.pc.back().after[kRows].value();
    m_verdict = QStringLiteral("Your play cost %1 points against the best play; the PC's rules cost %2.\n\n"
                               "Final totals: you %3, PC %4.")
                    .arg(text(coach::costText(m_player->cost)), text(coach::costText(m_computer->cost)))
                    .arg(m_player->finalTotal)
                    .arg(pcTotal);
    m_totals->setText(m_verdict + QStringLiteral("\n\nA cost is what a choice gave away of the expected final "
                                                 "total. Best with your dice: after each of your rolls, the best "
                                                 "keep with the dice you really rolled, then the best line."));
    showDetails(m_shownTurn);
    sayVerdict();
}

bool frmReview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_turns && event->type() == QEvent::FocusIn && m_turns->currentRow() < 0)
        m_turns->setCurrentCell(m_shownTurn, RoundColumn);
    return ChildScreen::eventFilter(watched, event);
}

void frmReview::sayVerdict() {
    // Once, when the review is in front with its verdict.
    if (m_verdictSaid || m_verdict.isEmpty() || !inFront() || !isVisible()) return;
    m_verdictSaid = true;
    Announcer::of(this).say(QStringLiteral("Game Review. ") + m_verdict.split(QStringLiteral("\n\n")).join(' '));
}

void frmReview::showEvent(QShowEvent* event) {
    ChildScreen::showEvent(event);
    // Opened beneath the high scores it is shown a moment before they cover it: it speaks once it
    // is still in front a turn of the event loop later.
    QMetaObject::invokeMethod(this, &frmReview::sayVerdict, Qt::QueuedConnection);
}

void frmReview::showDetails(int t) {
    m_shownTurn = std::max(t, 0);
    if (t < 0 || t >= static_cast<int>(m_record.user.size())) return m_details->clear();
    QStringList lines{QStringLiteral("Round %1").arg(t + 1)};
    if (!m_player) {
        const coach::TurnRecord& turn = m_record.user[t];
        for (std::size_t k = 0; k < turn.rolls.size(); ++k)
            lines << QStringLiteral("Roll %1: %2").arg(k + 1).arg(text(coach::diceText(turn.rolls[k])));
        m_details->setText(lines.join('\n'));
        return;
    }
    lines[0] += QStringLiteral(": your expected final total before it %1")
                    .arg(text(coach::expectedText(m_player->turns[t].expectedBefore)));
    for (const coach::JudgedDecision& d : m_player->turns[t].decisions) {
        const bool rollingOver = d.roll == 3;
        QString what = rollingOver ? QStringLiteral("Line (%1)") : QStringLiteral("Roll %1 (%2)").arg(d.roll);
        what =
            what.arg(text(coach::diceText(d.dice))) + QStringLiteral(": you %1, %2")
                                                          .arg(text(coach::choiceText(d.dice, d.chosen, rollingOver)),
                                                               text(coach::expectedText(d.chosen.expected)));
        if (d.cost() >= 0.05)
            what += QStringLiteral("; best: %1, %2; cost %3")
                        .arg(text(coach::choiceText(d.dice, d.best, rollingOver)),
                             text(coach::expectedText(d.best.expected)), text(coach::costText(d.cost())));
        else
            what += QStringLiteral(": the best");
        lines << what;
    }
    m_details->setText(lines.join('\n'));
}

void frmReview::opened() { cmdReturn->setFocus(); }

QWidget* frmReview::focusTarget() const { return cmdReturn; }

void frmReview::keyPressEvent(QKeyEvent* event) {
    if (!pressOnEnterOrEscape(event, cmdReturn)) ChildScreen::keyPressEvent(event);
}

} // namespace quintabble
