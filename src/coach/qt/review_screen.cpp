#include "coach/qt/review_screen.h"

#include "coach/coach_words.h"
#include "coach/qt/coach_table.h"
#include "coach/qt/coach_text.h"
#include "platform/qt/accessible_role.h"
#include "platform/qt/announcer.h"
#include "platform/qt/palette.h"
#include "platform/qt/screen_keys.h"
#include "platform/qt/ui_units.h"
#include "scoring/line_scoring.h"
#include "scoring/row_captions.h"

#include <QCoreApplication>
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

constexpr int kTurns = kRounds;
const QColor& kTitleRed = palette::kRed;

const QString kSeparator = QStringLiteral(" \u203a ");

enum Column { RoundColumn, PlayedColumn, BestColumn, CostColumn, kColumns };

QString text(const std::string& s) { return QString::fromStdString(s); }

QString keptWords(const coach::Dice& dice, const coach::Hold& hold) {
    const std::string faces = coach::keptFaces(dice, hold);
    return faces.empty() ? QCoreApplication::translate("frmReview", "none", "review.none") : text(faces);
}

bool allKept(const coach::Hold& hold) {
    return std::all_of(hold.begin(), hold.end(), [](bool h) { return h; });
}

DiceValues values(const coach::Dice& dice) {
    DiceValues v{};
    std::copy(dice.begin(), dice.end(), v.begin() + 1);
    return v;
}

// What the player did: the dice kept after each roll rolled on from, then the line with its
// points and any bonus the turn earned.
QString playedWords(const coach::TurnRecord& turn) {
    QStringList parts;
    for (std::size_t k = 0; k < turn.holds.size() && k < turn.rolls.size(); ++k)
        if (!allKept(turn.holds[k])) parts << keptWords(turn.rolls[k], turn.holds[k]);
    if (turn.line == 0) return parts.join(kSeparator);
    const ScoredLine scored = scoreLine(turn.before, values(turn.finalDice()), turn.line);
    QString line = QCoreApplication::translate("frmReview", "%1 %2", "review.line_points")
                       .arg(coach::rowCaptionText(turn.line))
                       .arg(scored.lineScore);
    if (scored.extraBonus)
        line += QCoreApplication::translate("frmReview", " +%1", "review.plus").arg(scored.extraBonus);
    if (turn.before[Row::UpperBonus].empty() && !scored.column[Row::UpperBonus].empty())
        line += QCoreApplication::translate("frmReview", " +%1", "review.plus").arg(kUpperBonus);
    parts << line;
    return parts.join(kSeparator);
}

// The best choice at each point where the player chose, each with the dice the player really
// had there (not a chain of best choices: after the first, the dice are those the player's own
// keeping brought): the dice worth keeping, or standing and the line; then the line worth scoring
// with the last roll.
QString bestWords(const coach::JudgedTurn& turn) {
    QStringList parts;
    const coach::JudgedDecision* stood = nullptr;
    for (const coach::JudgedDecision& d : turn.decisions) {
        if (d.roll == 3) {
            // Standing on the same dice already named the line.
            if (!(stood && stood->dice == d.dice && stood->best.line == d.best.line))
                parts << coach::rowCaptionText(d.best.line);
        } else if (allKept(d.best.hold)) {
            parts << QCoreApplication::translate("frmReview", "stand: %1", "review.stand")
                         .arg(coach::rowCaptionText(d.best.line));
            stood = &d;
        } else {
            parts << keptWords(d.dice, d.best.hold);
            stood = nullptr;
        }
    }
    return parts.join(QStringLiteral(" | "));
}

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

// A word-wrapped text of the review in its box: a text longer than the box (a language that needs
// more words) is set smaller, a quarter point at a time, rather than cut off at the bottom.
void setFittingText(QLabel* label, const QString& text, const QFont& font) {
    const int margin = label->margin();
    label->setFont(
        ui::fittingWrapped(font, text, label->contentsRect().adjusted(margin, margin, -margin, -margin).size()));
    label->setText(text);
}

QString diceWords(const coach::Dice& dice) { return text(coach::keptFaces(dice, {true, true, true, true, true})); }

QString costWords(double cost) { return coach::expectedNumber(std::max(cost, 0.0)); }

} // namespace

// --- the screen ---------------------------------------------------------------------------------

frmReview::frmReview(QWidget* parent, CoachTable& coach, coach::GameRecord record)
    : ChildScreen(parent), m_coach(coach), m_record(std::move(record)) {
    setObjectName("frmReview");
    setAccessibleName(QCoreApplication::translate("frmReview", "Game Review", "review.a.screen"));

    QLabel* title =
        ui::makeLabel(this, QCoreApplication::translate("frmReview", "Game Review", "review.title"),
                      QRect(8, 2, 616, 32), ui::serif(18, ui::Bold | ui::Italic), kTitleRed, Qt::AlignCenter);
    title->setObjectName("lblTitle");

    m_turns = new QTableWidget(kTurns, kColumns, this);
    m_turns->setObjectName("tblTurns");
    m_turns->setAccessibleName(QCoreApplication::translate("frmReview", "Your turns", "review.a.turns"));
    m_turns->setGeometry(8, 38, 412, 244);
    m_turns->setHorizontalHeaderLabels(
        {QCoreApplication::translate("frmReview", "Round", "review.h.round"),
         QCoreApplication::translate("frmReview", "You kept and scored", "review.h.played"),
         QCoreApplication::translate("frmReview", "Best with your dice", "review.h.best"),
         QCoreApplication::translate("frmReview", "Cost", "review.h.cost")});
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

    cmdReturn = new QPushButton(QCoreApplication::translate("frmReview", "Return", "review.return"), this);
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
        set(PlayedColumn, t < static_cast<int>(m_record.user.size()) ? playedWords(m_record.user[t]) : QString());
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
            done > 0 ? QCoreApplication::translate("frmReview", "Working out the best play: %1% done.",
                                                   "review.working.progress")
                           .arg(static_cast<int>(done * 100))
                     : QCoreApplication::translate("frmReview", "Working out the best play...", "review.working");
        setFittingText(
            m_totals,
            waiting + QCoreApplication::translate("frmReview", " What your play cost follows.", "review.working.more"),
            ui::sans(8.25));
        m_chart->setWaiting(waiting);
        return;
    }
    m_player = coach::judgeSide(*table, m_record.user);
    m_computer = coach::judgeSide(*table, m_record.pc);

    std::vector<double> line;
    for (int t = 0; t < static_cast<int>(m_player->turns.size()); ++t) {
        const coach::JudgedTurn& turn = m_player->turns[t];
        line.push_back(turn.expectedBefore);
        m_turns->item(t, BestColumn)->setText(bestWords(turn));
        QTableWidgetItem* cost = m_turns->item(t, CostColumn);
        cost->setText(costWords(turn.cost));
        if (turn.cost >= 1) cost->setForeground(kTitleRed);
    }
    line.push_back(static_cast<double>(m_player->finalTotal));
    m_chart->setValues(line);
    fitTable();

    const long pcTotal = m_record.pc.empty() ? 0 : m_record.pc.back().after[kRows].value();
    m_verdict = QCoreApplication::translate("frmReview",
                                            "Your play cost %1 points against the best play; the PC's rules cost "
                                            "%2.\n\nFinal totals: you %3, PC %4.",
                                            "review.verdict")
                    .arg(costWords(m_player->cost), costWords(m_computer->cost))
                    .arg(m_player->finalTotal)
                    .arg(pcTotal);
    setFittingText(m_totals,
                   m_verdict + QCoreApplication::translate("frmReview",
                                                           "\n\nA cost is what a choice gave away of the expected "
                                                           "final total. Best with your dice: after each of your "
                                                           "rolls, the best keep with the dice you really rolled, "
                                                           "then the best line.",
                                                           "review.explain"),
                   ui::sans(8.25));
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
    Announcer::of(this).say(QCoreApplication::translate("frmReview", "Game Review. %1", "review.said")
                                .arg(m_verdict.split(QStringLiteral("\n\n")).join(' ')));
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
    QStringList lines{QCoreApplication::translate("frmReview", "Round %1", "review.d.round").arg(t + 1)};
    if (!m_player) {
        const coach::TurnRecord& turn = m_record.user[t];
        for (std::size_t k = 0; k < turn.rolls.size(); ++k)
            lines << QCoreApplication::translate("frmReview", "Roll %1: %2", "review.d.roll")
                         .arg(k + 1)
                         .arg(diceWords(turn.rolls[k]));
        setFittingText(m_details, lines.join('\n'), ui::sans(8.25));
        return;
    }
    lines[0] = QCoreApplication::translate("frmReview", "Round %1: your expected final total before it %2",
                                           "review.d.round_expected")
                   .arg(t + 1)
                   .arg(coach::expectedNumber(m_player->turns[t].expectedBefore));
    for (const coach::JudgedDecision& d : m_player->turns[t].decisions) {
        const bool rollingOver = d.roll == 3;
        const QString at =
            rollingOver
                ? QCoreApplication::translate("frmReview", "Line (%1)", "review.d.line_at").arg(diceWords(d.dice))
                : QCoreApplication::translate("frmReview", "Roll %1 (%2)", "review.d.roll_at")
                      .arg(d.roll)
                      .arg(diceWords(d.dice));
        QString what = QCoreApplication::translate("frmReview", "%1: %2, %3", "review.d.decision")
                           .arg(at, coach::choiceWords(d.dice, d.chosen, rollingOver, coach::Wording::PlayerDid),
                                coach::expectedNumber(d.chosen.expected));
        if (d.cost() >= 0.05)
            what += QCoreApplication::translate("frmReview", "; best: %1, %2; cost %3", "review.d.worse")
                        .arg(coach::choiceWords(d.dice, d.best, rollingOver, coach::Wording::Advice),
                             coach::expectedNumber(d.best.expected), costWords(d.cost()));
        else
            what += QCoreApplication::translate("frmReview", ": the best", "review.d.best");
        lines << what;
    }
    setFittingText(m_details, lines.join('\n'), ui::sans(8.25));
}

void frmReview::opened() { cmdReturn->setFocus(); }

QWidget* frmReview::focusTarget() const { return cmdReturn; }

void frmReview::keyPressEvent(QKeyEvent* event) {
    if (!pressOnEnterOrEscape(event, cmdReturn)) ChildScreen::keyPressEvent(event);
}

} // namespace quintabble
