#include "game/qt/game_screen.h"

#include "coach/coach_words.h"
#include "game/game_words.h"
#include "game/qt/scorecard_captions.h"
#include "game/qt/screen_texts.h"
#include "platform/qt/accessible_role.h"
#include "platform/qt/announcer.h"
#include "platform/qt/palette.h"
#include "platform/qt/ui_units.h"
#include "scoring/row_captions.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace quintabble {

using namespace ui;

namespace {

constexpr int kDiceLeft[] = {0, 5865, 7080, 8295, 6480, 7695};
constexpr int kDiceTop[] = {0, 0, 0, 0, 2040, 2040};
constexpr int kHeldLeft[] = {0, 5940, 7155, 8370, 6555, 7800};
constexpr int kHoldLeft[] = {0, 5940, 7155, 8370, 6555, 7770};

void setTextIfChanged(QLabel* label, const std::string& text) {
    const QString q = QString::fromStdString(text);
    if (label->text() != q) label->setText(q);
}

// The dice as one group, where the focus waits while they roll and while the computer plays: a
// screen reader names it "Dice" and reads their faces; Tab reaches it at any time. It lies beneath
// the dice and their buttons, lets every click through, and draws only the focus frame.
class DiceGroup final : public QWidget {
public:
    explicit DiceGroup(QWidget* parent) : QWidget(parent) {
        setAccessibleRole(this, QAccessible::Grouping);
        setAccessibleName(QCoreApplication::translate("frmGame", "Dice", "game.a.dice"));
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette::kFocusBlue, 2, Qt::DotLine));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    }
    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        update();
    }
};

// One of the thirteen line buttons. They form one group and one Tab stop: the arrow keys choose
// the next or the previous open line (each choice previews, as a click does), and Return presses
// "Confirm Selection" once a line is chosen.
class LineRadioButton final : public QRadioButton {
public:
    LineRadioButton(QWidget* parent, std::function<void(int step)> move, std::function<void()> confirm)
        : QRadioButton(parent), m_move(std::move(move)), m_confirm(std::move(confirm)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            switch (event->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left: event->accept(); return m_move(-1);
            case Qt::Key_Down:
            case Qt::Key_Right: event->accept(); return m_move(+1);
            case Qt::Key_Return:
            case Qt::Key_Enter: event->accept(); return m_confirm();
            default: break;
            }
        }
        QRadioButton::keyPressEvent(event);
    }

private:
    std::function<void(int)> m_move;
    std::function<void()> m_confirm;
};

} // namespace

frmGame::frmGame(QWidget* parent, GameSession& session, QtClock* wakeSignal, SeededRandom& random)
    : frmGame(parent, nullptr, &session, wakeSignal, random) {}

frmGame::frmGame(QWidget* parent, Clock& clock, QtClock* wakeSignal, SeededRandom& random, Sound& sound,
                 ProgramState& program)
    : frmGame(parent, std::make_unique<GameSession>(clock, random, sound, program), nullptr, wakeSignal, random) {}

frmGame::frmGame(QWidget* parent, std::unique_ptr<GameSession> own, GameSession* shown, QtClock* wakeSignal,
                 SeededRandom& random)
    : ChildScreen(parent), m_ownSession(std::move(own)), m_scheduler((shown ? *shown : *m_ownSession).scheduler),
      m_random(random), m_game((shown ? *shown : *m_ownSession).game),
      m_hintOverlay(this, m_game, [this](const std::string& text) { say(text); }) {
    setObjectName("frmGame");
    setAccessibleName(QCoreApplication::translate("frmGame", "Game", "game.a.screen"));
    QPalette face = palette();
    face.setColor(QPalette::Window, palette::kGameFace);
    setPalette(face);
    setFont(serif(12, Bold));
    build();
    if (wakeSignal) connect(wakeSignal, &QtClock::woke, this, &frmGame::sync);
    m_game.onGameOver = [this] {
        // Opening the next screen goes through the event loop, never from inside the game. Until
        // it opens, the focus stays where it is: at the end of a game it moves once, to that screen.
        m_gameOverPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_gameOverPending = false;
                emit gameOver();
            },
            Qt::QueuedConnection);
    };
    m_game.onNews = [this](Game::News news, int die) { tellNews(news, die); };
    // The load step: seed once, random resting dice, arrows, "NEW GAME" with the focus.
    m_random.reseedFromTimeOfDay();
    m_game.load();
    sync();
}

frmGame::~frmGame() {
    m_game.abandon();
    // The program's game outlives its screen: nothing of the screen is left for it to call.
    m_game.onGameOver = nullptr;
    m_game.onNews = nullptr;
}

void frmGame::build() {
    buildHeadings();
    buildCaptions();
    buildScoreRows();
    buildDice();
    buildControls();
    buildButtons();
}

// The column heads and the two section heads.
void frmGame::buildHeadings() {
    auto* you = makeLabel(this, youCaption(), rectTw(3210, 0, 675, 375), serif(12, Bold | Underline), palette::kOrange,
                          Qt::AlignCenter);
    you->setObjectName("Label2");
    auto* pc = makeLabel(this, "PC", rectTw(4005, 0, 615, 375), serif(12, Bold | Underline), palette::kOrange,
                         Qt::AlignCenter);
    pc->setObjectName("Label3");
    makeLabel(this, QCoreApplication::translate("frmGame", "UPPER SECTION", "game.caption.upper"),
              rectTw(120, 360, 2655, 255), serif(9.75, Bold | Underline), palette::kPurple);
    makeLabel(this, QCoreApplication::translate("frmGame", "LOWER SECTION", "game.caption.lower"),
              rectTw(120, 2760, 2655, 255), serif(9.75, Bold | Underline), palette::kPurple);
}

// Each row's caption with its note, and the product name on the five-of-a-kind row.
void frmGame::buildCaptions() {
    // A note stands beside its row's caption: where a caption runs long (a translated one), the
    // note gives way to the right, clear of it.
    std::array<QLabel*, kRows + 1> caption{};
    for (const Caption& c : kCaptions) {
        const bool note = c.left != 120;
        QLabel* label =
            makeLabel(this, captionText(c), rectTw(c.left, rowTop(c.row), c.width, 255), serif(9.75, Bold), c.color);
        if (!note) {
            caption[c.row] = label;
        } else if (caption[c.row]) {
            const QLabel* before = caption[c.row];
            const int captionEnd =
                before->x() + QFontMetrics(before->font()).horizontalAdvance(before->text()) + kNoteGap;
            if (captionEnd > label->x()) label->move(captionEnd, label->y());
        }
    }
    // The product name stands 45 twips higher, in a larger red italic face.
    makeLabel(this, kRowCaption[Row::FiveOfAKind], rectTw(120, 4155, 1575, 300), serif(14.25, Bold | Italic),
              palette::kRed);
}

// Each row's two cells, and on a scorable line its radio button and the arrow to the computer's
// cell.
void frmGame::buildScoreRows() {
    for (int r = 1; r <= kRows; ++r) {
        m_userScore[r] = makeLabel(this, "", rectTw(3360, rowTop(r), 375, 255), serif(9.75, Bold), Qt::black,
                                   Qt::AlignRight | Qt::AlignVCenter);
        m_pcScore[r] = makeLabel(this, "", rectTw(4080, rowTop(r), 375, 255), serif(9.75, Bold), Qt::black,
                                 Qt::AlignRight | Qt::AlignVCenter);
        m_userScore[r]->setObjectName(QString("UserScore%1").arg(r));
        m_pcScore[r]->setObjectName(QString("PCScore%1").arg(r));
        if (isScorableLine(r)) m_choice[r] = makeLineChoice(r);
        if (r <= kArrows) m_arrow[r] = makeArrow(r);
    }
}

QRadioButton* frmGame::makeLineChoice(int r) {
    auto* choice = new LineRadioButton(
        this, [this, r](int step) { moveLineChoice(r, step); }, [this] { confirmFromLines(); });
    choice->setGeometry(rectTw(2880, rowTop(r), 255, 225));
    // The thirteen share this screen as their parent: one exclusive group.
    choice->setAutoExclusive(true);
    choice->setFocusPolicy(Qt::NoFocus);
    choice->setObjectName(QString("Choice%1").arg(r));
    choice->setAccessibleName(rowCaption(r));
    choice->setAccessibleDescription(rowNote(r));
    choice->hide();
    connect(choice, &QRadioButton::clicked, this, [this, r] {
        // The line with the focus says its score itself: the message lines that say it
        // again are not spoken.
        const bool heard = m_choice[r]->hasFocus();
        m_game.chooseLine(r);
        if (heard) markMessagesHeard();
        sync();
    });
    return choice;
}

QLabel* frmGame::makeArrow(int r) {
    auto* arrow = new PictureLabel(this);
    arrow->setGeometry(QRect(GameScreenModel::kArrowHomeX, px(rowTop(r)), 27, 14));
    arrow->setObjectName(QString("Arrow%1").arg(r));
    arrow->setAccessibleName(
        QCoreApplication::translate("frmGame", "Arrow to PC, %1", "game.a.arrow").arg(rowCaption(r)));
    arrow->hide();
    return arrow;
}

// The five dice with their "HELD" markers and "HOLD" buttons.
void frmGame::buildDice() {
    for (int d = 1; d <= kDice; ++d) {
        m_dice[d] = new PictureLabel(this);
        m_dice[d]->setGeometry(rectTw(kDiceLeft[d], kDiceTop[d], 1125, 1200));
        m_dice[d]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_dice[d]->setObjectName(QString("Dice%1").arg(d));
        const int heldTop = d <= 3 ? 1200 : 3240;
        m_held[d] =
            makeLabel(this, QCoreApplication::translate("frmGame", "HELD", "game.held"),
                      rectTw(kHeldLeft[d], heldTop, 975, 255), serif(11.25, Bold), palette::kRed, Qt::AlignCenter);
        m_held[d]->setObjectName(QString("Held%1").arg(d));
        m_held[d]->hide();
        m_hold[d] = new QPushButton(buttonText("HOLD"), this);
        m_hold[d]->setGeometry(rectTw(kHoldLeft[d], d <= 3 ? 1500 : 3540, 975, 375));
        m_hold[d]->setFont(sans(8.25));
        m_hold[d]->setObjectName(QString("Hold%1").arg(d));
        m_hold[d]->hide();
        m_hold[d]->setAutoDefault(true); // Enter presses the focused button, as Space does
        connect(m_hold[d], &QPushButton::clicked, this, [this, d] {
            m_game.pressHold(d);
            sync();
        });
    }
}

// The dice group, the cup and the message lines.
void frmGame::buildControls() {
    m_diceGroup = new DiceGroup(this);
    m_diceGroup->setObjectName("DiceGroup");
    m_diceGroup->setGeometry(rectTw(5760, 0, 3720, 3975));

    m_cup = new PictureLabel(this);
    m_cup->setGeometry(rectTw(4560, 1860, 1950, 2400));
    m_cup->setObjectName("Cup");
    m_cup->setAccessibleName(QCoreApplication::translate("frmGame", "Dice cup", "game.a.cup"));
    m_cup->hide();

    for (int i = 1; i <= kMessages; ++i) {
        m_message[i] = makeLabel(this, "", rectTw(5850, 4080 + 240 * (i - 1), 3600, 255), serif(9.75, Bold),
                                 palette::kPurple, Qt::AlignCenter);
        m_message[i]->setObjectName(QString("Message%1").arg(i));
    }
}

// "Roll Dice", the hint over the dice and "NEW GAME", in the order they stack and take the focus.
void frmGame::buildButtons() {
    m_rollDice = new QPushButton(buttonText("Roll Dice"), this);
    m_rollDice->setGeometry(rectTw(6900, 5160, 1500, 600));
    m_rollDice->setFont(
        fitting(sans(9.75), {buttonText("Roll Dice"), buttonText("Confirm Selection")}, m_rollDice->width() - 8));
    m_rollDice->setObjectName("RollDice");
    m_rollDice->hide();
    m_rollDice->setAutoDefault(true);
    connect(m_rollDice, &QPushButton::clicked, this, [this] {
        m_game.pressRollDice();
        sync();
    });

    // The coach's hint, made after the dice so that its marks lie over them.
    m_hintOverlay.build(m_dice);

    m_newGame = new QPushButton(buttonText("NEW GAME"), this);
    m_newGame->setGeometry(rectTw(3660, 5520, 2160, 480));
    m_newGame->setFont(serif(15.75, Bold | Italic));
    m_newGame->setObjectName("NewGame");
    m_newGame->setAutoDefault(true);
    connect(m_newGame, &QPushButton::clicked, this, [this] {
        m_game.pressNewGame();
        sync();
    });
    // The dice group, made after the dice and before the cup, draws its focus frame over the dice
    // and beneath the cup; it comes last in the Tab order.
    setTabOrder(m_newGame, m_diceGroup);
}

void frmGame::refreshPictures() {
    // Draw (or fetch) the pictures for the pixel density the screen is shown at now.
    m_pictureRatio = devicePixelRatioF();
    m_shownDieFrame.fill(0);
    m_shownCup = 0;
    const QPixmap arrow = m_pictures.Arrow1(m_pictureRatio);
    for (int r = 1; r <= kArrows; ++r) m_arrow[r]->setPixmap(arrow);
}

void frmGame::opened() {
    sync();
    takeFocus();
}

QWidget* frmGame::focusTarget() const {
    QWidget* target = nullptr;
    switch (m_game.model().focus) {
    case GameFocus::NewGame: target = m_newGame; break;
    case GameFocus::RollDice: target = m_rollDice; break;
    case GameFocus::Lines: target = lineTabStop(); break;
    case GameFocus::Dice: break;
    }
    // A control the state names but does not show (yet): the dice.
    return target && target->isVisibleTo(this) ? target : m_diceGroup;
}

template <class W> void frmGame::setShown(W* widget, bool shown) {
    if (widget->isVisibleTo(this) == shown) return;
    // Hiding the control that has the focus: the focus waits on the dice, where keys change
    // nothing, rather than passing on to whatever control comes next.
    if (!shown && inFront() && window()->focusWidget() == widget) {
        m_diceGroup->setFocus(Qt::OtherFocusReason);
        m_focusLost = true;
    }
    widget->setVisible(shown);
}

QRadioButton* frmGame::lineTabStop() const {
    const GameScreenModel& m = m_game.model();
    for (const int r : kScorableLines)
        if (m.Choice[r].visible && m.Choice[r].checked) return m_choice[r];
    for (const int r : kScorableLines)
        if (m.Choice[r].visible) return m_choice[r];
    return nullptr;
}

void frmGame::moveLineChoice(int row, int step) {
    std::vector<int> open;
    for (const int r : kScorableLines)
        if (m_choice[r]->isVisibleTo(this)) open.push_back(r);
    const auto at = std::find(open.begin(), open.end(), row);
    if (at == open.end()) return;
    const auto count = static_cast<long>(open.size());
    const int next = open[static_cast<std::size_t>(((at - open.begin()) + step + count) % count)];
    m_choice[next]->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    m_choice[next]->click();
}

void frmGame::confirmFromLines() {
    if (m_rollDice->isVisibleTo(this) && m_rollDice->text() == buttonText("Confirm Selection")) m_rollDice->click();
}

void frmGame::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && key >= Qt::Key_1 && key <= Qt::Key_5) {
        QPushButton* hold = m_hold[key - Qt::Key_1 + 1];
        if (hold->isVisibleTo(this) && hold->isEnabled()) {
            event->accept();
            hold->click();
            return;
        }
    }
    ChildScreen::keyPressEvent(event);
}

void frmGame::sync() {
    const GameScreenModel& m = m_game.model();
    // Shown at another pixel density than last time (moved to another screen): crisp pictures there.
    if (m_pictureRatio != devicePixelRatioF()) refreshPictures();

    syncScorecard(m);
    syncDice(m);
    syncMessages(m);
    if (m_rollDice->text() != buttonText(m.RollDice.text)) m_rollDice->setText(buttonText(m.RollDice.text));
    setShown(m_rollDice, m.RollDice.visible);
    setShown(m_newGame, m.NewGame.visible);

    if (m_shownRaise != m.raiseCount) {
        m_shownRaise = m.raiseCount;
        raise();
    }
    m_hintOverlay.refresh();
    refreshAccessibleNames();

    syncFocus(m);
    syncCoachState();
}

// The cells, the line buttons (one Tab stop) and the arrows.
void frmGame::syncScorecard(const GameScreenModel& m) {
    for (int r = 1; r <= kRows; ++r) {
        setTextIfChanged(m_userScore[r], m.card.UserScore[r]);
        setTextIfChanged(m_pcScore[r], m.card.PCScore[r]);
        if (QRadioButton* choice = m_choice[r]) {
            if (choice->isChecked() != m.Choice[r].checked) {
                // A button of an exclusive group cannot be cleared on its own.
                choice->setAutoExclusive(m.Choice[r].checked);
                choice->setChecked(m.Choice[r].checked);
                choice->setAutoExclusive(true);
            }
            setShown(choice, m.Choice[r].visible);
        }
    }
    // The line group is one Tab stop: the chosen line, or the first open one.
    const QRadioButton* tabStop = lineTabStop();
    for (const int r : kScorableLines) {
        const Qt::FocusPolicy policy = m_choice[r] == tabStop ? Qt::TabFocus : Qt::NoFocus;
        if (m_choice[r]->focusPolicy() != policy) m_choice[r]->setFocusPolicy(policy);
    }
    for (int r = 1; r <= kArrows; ++r) {
        if (m_shownArrowX[r] != m.Arrow[r].x) {
            m_arrow[r]->move(m.Arrow[r].x, m_arrow[r]->y());
            m_shownArrowX[r] = m.Arrow[r].x;
        }
        setShown(m_arrow[r], m.Arrow[r].visible);
    }
}

// The dice, their markers and buttons, and the cup.
void frmGame::syncDice(const GameScreenModel& m) {
    for (int d = 1; d <= kDice; ++d) {
        if (m_shownDieFrame[d] != m.Dice[d].picture) {
            m_dice[d]->setPixmap(m_pictures.AniDice(m.Dice[d].picture, m_pictureRatio));
            m_shownDieFrame[d] = m.Dice[d].picture;
        }
        setShown(m_dice[d], m.Dice[d].visible);
        setShown(m_held[d], m.Held[d]);
        if (m_hold[d]->text() != buttonText(m.Hold[d].text)) m_hold[d]->setText(buttonText(m.Hold[d].text));
        setShown(m_hold[d], m.Hold[d].visible);
    }
    if (m.Cup.visible && m_shownCup != m.Cup.picture) {
        m_cup->setPixmap(m_pictures.Cup(m.Cup.picture, m_pictureRatio));
        m_shownCup = m.Cup.picture;
    }
    setShown(m_cup, m.Cup.visible);
}

// The message lines, and what a screen reader hears of them.
void frmGame::syncMessages(const GameScreenModel& m) {
    for (int i = 1; i <= kMessages; ++i) {
        const QString text = messageText(m.Message[i], m.MessageNumber[i]);
        if (m_message[i]->text() == text) continue;
        // The longest messages ("USE BUTTONS TO HOLD DICE AND CANCEL HOLD") are wider than their
        // line: they are set a little smaller rather than cut off at both ends.
        m_message[i]->setFont(fitting(serif(9.75, Bold), {text}, m_message[i]->width() - 2));
        m_message[i]->setText(text); // a label's new text is its new accessible name
    }
    tellMessages();
}

void frmGame::syncFocus(const GameScreenModel& m) {
    // The focus moves as the game asks only while this screen is in front; a screen that comes
    // to the front takes the focus its state gives (the main window sees to that).
    const bool requested = m_shownFocusRequest != m.focusRequests;
    m_shownFocusRequest = m.focusRequests;
    if ((requested || m_focusLost) && inFront() && !m_gameOverPending) takeFocus();
    m_focusLost = false;
}

// Tells the menu when a hint or a review becomes available or goes.
void frmGame::syncCoachState() {
    const bool hintable = hintAvailable();
    const bool reviewable = m_game.lastGame().has_value();
    if (hintable != m_shownHintAvailable || reviewable != m_shownLastGame) {
        m_shownHintAvailable = hintable;
        m_shownLastGame = reviewable;
        emit coachStateChanged();
    }
}

void frmGame::setCoach(CoachTable* coach) {
    m_hintOverlay.setCoach(coach, [this] { refreshAccessibleNames(); });
    sync();
}

bool frmGame::hintAvailable() const { return m_hintOverlay.available(); }

void frmGame::showHint() {
    if (!hintAvailable()) return;
    m_hintOverlay.ask();
    refreshAccessibleNames();
}

} // namespace quintabble
