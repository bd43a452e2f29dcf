#include "game/qt/hint_overlay.h"

#include "coach/qt/coach_text.h"
#include "game/game_words.h"
#include "platform/qt/palette.h"
#include "platform/qt/ui_units.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

namespace quintabble {

using namespace ui;

namespace {

// A mark of the coach's hint: a green frame around a die or a line, drawn over the screen. It
// lets every click through to what it marks.
class HintMark final : public QWidget {
public:
    explicit HintMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette::kHintGreen, 2.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
    }
};

// Where the mark of line r goes: around its line button and the player's cell.
QRect lineMarkRect(int row) {
    const int left = px(2880) - 4;
    return QRect(left, px(rowTop(row)) - 1, px(3360 + 375) + 3 - left, px(255) + 2);
}

} // namespace

HintOverlay::HintOverlay(QWidget* screen, const Game& game, std::function<void(const std::string&)> say)
    : m_screen(screen), m_game(game), m_say(std::move(say)) {}

void HintOverlay::build(const std::array<QLabel*, kDice + 1>& dice) {
    for (int d = 1; d <= kDice; ++d) {
        m_dieMark[d] = new HintMark(m_screen);
        m_dieMark[d]->setGeometry(dice[d]->geometry());
        m_dieMark[d]->setObjectName(QString("HintDie%1").arg(d));
    }
    m_lineMark = new HintMark(m_screen);
    m_lineMark->setObjectName("HintLine");
    m_note = new QLabel(m_screen);
    m_note->setObjectName("HintNote");
    m_note->setGeometry(4, px(5160 + 255) + 3, px(6900) - 12, 40);
    m_note->setFrameShape(QFrame::Box);
    m_note->setMargin(2);
    m_note->setAutoFillBackground(true);
    QPalette note = palette::screenPalette(palette::kHintNote);
    note.setColor(QPalette::WindowText, Qt::black);
    m_note->setPalette(note);
    m_note->setFont(sans(8.25));
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_note->hide();
}

void HintOverlay::setCoach(CoachTable* coach, std::function<void()> changed) {
    if (m_coach) QObject::disconnect(m_coach, nullptr, m_screen, nullptr);
    m_coach = coach;
    if (m_coach)
        QObject::connect(m_coach, &CoachTable::changed, m_screen, [this, changed = std::move(changed)] {
            refresh();
            changed();
        });
}

bool HintOverlay::available() const { return m_coach && m_game.playerToDecide(); }

bool HintOverlay::dieMarked(int d) const { return m_dieMark[d]->isVisibleTo(m_screen); }

bool HintOverlay::lineMarked(int row) const {
    return m_lineMark->isVisibleTo(m_screen) && m_hint && m_hint->line == row;
}

std::string HintOverlay::state() const {
    // The dice, the holds and the point of the turn: a hint holds as long as they do.
    const GameScreenModel& m = m_game.model();
    std::string state = facesText(m.DiceValue);
    for (int d = 1; d <= kDice; ++d) state += m.Held[d] ? 'H' : '-';
    state += std::to_string(m.RollCount) + (m_game.choosingLine() ? "L" : "R");
    return state;
}

void HintOverlay::ask() {
    if (!available()) return;
    m_asked = true;
    m_askedState = state();
    m_hint.reset();
    m_spoken = 0;
    m_coach->request();
    refresh();
}

void HintOverlay::clear() {
    m_asked = false;
    m_spoken = 0;
    m_hint.reset();
    for (int d = 1; d <= kDice; ++d) m_dieMark[d]->hide();
    m_lineMark->hide();
    m_note->hide();
    m_note->clear();
}

void HintOverlay::refresh() {
    // The dice or the holds have changed, or the turn has moved on: the hint has had its say.
    if (m_asked && (!available() || state() != m_askedState)) clear();
    if (!m_asked) return;
    const coach::StrategyTable* table = m_coach->table();
    if (!m_hint && table) {
        m_hint = m_game.hint(*table);
        if (!m_hint) return clear();
    }

    QString text;
    if (m_hint) {
        text = coach::hintWords(*m_hint);
    } else {
        text = m_coach->progress() > 0
                   ? QCoreApplication::translate("frmGame", "Hint: working out the best play, %1% done",
                                                 "hint.working_progress")
                         .arg(static_cast<int>(m_coach->progress() * 100))
                   : QCoreApplication::translate("frmGame", "Hint: working out the best play...", "hint.working");
    }
    if (m_note->text() != text) {
        m_note->setFont(fitting(sans(8.25), text.split('\n'), m_note->contentsRect().width() - 2));
        m_note->setText(text);
    }
    // Spoken when asked for, and again once worked out; not at every step of the working out.
    if (m_spoken == 0 || (m_hint && m_spoken == 1)) {
        m_spoken = m_hint ? 2 : 1;
        m_say(text.split('\n').join(QStringLiteral(". ")).toStdString());
    }
    m_note->show();
    m_note->raise();

    const bool keep = m_hint && m_hint->kind == coach::Hint::Kind::Keep;
    for (int d = 1; d <= kDice; ++d) {
        m_dieMark[d]->setVisible(keep && m_hint->keep[d - 1]);
        m_dieMark[d]->raise();
    }
    // The line: after the rolling, or the one that standing on all five dice would score.
    const int line = m_hint ? m_hint->line : 0;
    if (line != 0) {
        m_lineMark->setGeometry(lineMarkRect(line));
        m_lineMark->raise();
    }
    m_lineMark->setVisible(line != 0);
}

} // namespace quintabble
