/*
 * Builds the title screen. A sunken frame holds the logo and the maker and product names, with a
 * row of four buttons below it that are built from a table and each emit a request signal. A line
 * of text and "Continue Game" / "Leave Game" buttons inside the frame stay hidden until
 * offerKeptGame shows them; withdrawKeptGame hides them again. focusTarget prefers "Continue Game"
 * while it is shown, so opened(), the screen's own focus and the offer all agree.
 */
#include "shell/splash_screen.h"

#include "platform/qt/announcer.h"
#include "platform/qt/palette.h"
#include "platform/qt/translatable.h"
#include "platform/qt/ui_units.h"
#include "platform/sound.h"
#include "shell/logo.h"
#include "shell/product.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace quintabble {

using ui::rectTw;

namespace {

// A label that keeps its left edge and grows to the right to fit its text.
QLabel* makeSizingLabel(QWidget* parent, const QString& text, int left, int top, const QFont& font,
                        const QColor& color) {
    // Made with zero size so that adjustSize decides the size from the text and font alone.
    QLabel* label = ui::makeLabel(parent, text, rectTw(left, top, 0, 0), font, color);
    label->adjustSize();
    // Puts the top-left corner back at the given twips, converted to pixels, so the label extends
    // only to the right.
    label->move(ui::px(left), ui::px(top));
    return label;
}

} // namespace

frmSplash::frmSplash(QWidget* parent, Sound& sound) : ChildScreen(parent), m_sound(sound) {
    setObjectName("frmSplash");
    setAccessibleName(QCoreApplication::translate("frmSplash", "Title", "title.a.screen"));
    setFont(ui::serif(12, ui::Bold));

    fraMainFrame = new QFrame(this);
    fraMainFrame->setObjectName("fraMainFrame");
    fraMainFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    fraMainFrame->setGeometry(rectTw(120, 0, 9225, 4455));

    picLogo = new ui::PictureLabel(fraMainFrame);
    picLogo->setObjectName("picLogo");
    picLogo->setAccessibleName(QCoreApplication::translate("frmSplash", "Logo: five dice", "title.a.logo"));
    picLogo->setGeometry(rectTw(120, 240, 1920, 1920));
    picLogo->setPixmap(logoPixmap(devicePixelRatioF()));

    // The name is a plain byte string, so it is shown as is rather than translated.
    lblCompanyProduct = makeSizingLabel(fraMainFrame, kCompanyName, 3960, 360, ui::serif(24, ui::Bold), Qt::black);
    lblCompanyProduct->setObjectName("lblCompanyProduct");

    lblWarning =
        ui::makeLabel(fraMainFrame, QCoreApplication::translate("frmSplash", "presents", "title.presents"),
                      rectTw(4920, 1080, 1935, 675), ui::serif(24, ui::Bold | ui::Italic), Qt::black, Qt::AlignCenter);
    lblWarning->setObjectName("lblWarning");

    lblProductName =
        makeSizingLabel(fraMainFrame, kProductName, 2880, 1680, ui::serif(60, ui::Bold | ui::Italic), palette::kRed);
    lblProductName->setObjectName("lblProductName");

    struct ButtonSpec {
        const char* name;
        Translatable text;
        int left;
        // The signal the button emits, or nullptr for the one button that needs its own handler.
        void (frmSplash::*request)();
    };
    const ButtonSpec buttons[] = {
        {"cmdInstructions", QT_TRANSLATE_NOOP3("frmSplash", "Instructions", "title.instructions"), 120,
         &frmSplash::instructionsRequested},
        {"cmdPlay", QT_TRANSLATE_NOOP3("frmSplash", "Play Game", "title.play"), 2445, nullptr},
        {"cmdScores", QT_TRANSLATE_NOOP3("frmSplash", "Scores", "title.scores"), 4770, &frmSplash::scoresRequested},
        {"cmdExit", QT_TRANSLATE_NOOP3("frmSplash", "Exit", "title.exit"), 7095, &frmSplash::exitRequested},
    };
    for (const ButtonSpec& spec : buttons) {
        auto* button = new QPushButton(spec.text.in("frmSplash"), this);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setGeometry(rectTw(spec.left, 4680, 2250, 1215));
        button->setFont(ui::serif(15.75, ui::Bold));
        // Enter presses the button that has the focus, as the space bar does.
        button->setAutoDefault(true);
        // The single entry without a request is "Play Game", kept in m_play for the handler below
        // and for focus.
        if (spec.request)
            connect(button, &QPushButton::clicked, this, spec.request);
        else
            m_play = button;
    }
    connect(m_play, &QPushButton::clicked, this, [this] {
        // The title screen is closed before playRequested is emitted, so it is already gone when
        // the receiver starts the game.
        closeScreen();
        emit playRequested();
    });

    // The kept game: a line under the product name, and its two buttons, shown when there is one.
    m_notice = ui::makeLabel(fraMainFrame, QString(), rectTw(240, 3060, 8745, 540), ui::serif(12, ui::Bold), Qt::black,
                             Qt::AlignCenter);
    m_notice->setObjectName("lblKeptGame");
    m_notice->setWordWrap(true);
    m_notice->hide();
    const ButtonSpec keptButtons[] = {
        {"cmdContinue", QT_TRANSLATE_NOOP3("frmSplash", "&Continue Game", "title.continue"), 2445,
         &frmSplash::continueRequested},
        {"cmdLeave", QT_TRANSLATE_NOOP3("frmSplash", "&Leave Game", "title.leave"), 4770, &frmSplash::leaveRequested},
    };
    for (const ButtonSpec& spec : keptButtons) {
        auto* button = new QPushButton(spec.text.in("frmSplash"), fraMainFrame);
        button->setObjectName(QString::fromLatin1(spec.name));
        // These buttons sit inside fraMainFrame, which starts 120 twips in. For example, "Continue
        // Game" at 2445 − 120 = 2325 in the frame lands at 2445 on screen, right above "Play
        // Game".
        button->setGeometry(rectTw(spec.left - 120, 3720, 2250, 600));
        button->setFont(ui::serif(12, ui::Bold));
        button->setAutoDefault(true);
        button->hide();
        connect(button, &QPushButton::clicked, this, spec.request);
        (spec.request == &frmSplash::continueRequested ? m_continue : m_leave) = button;
    }
    m_continue->setAccessibleName(QCoreApplication::translate("frmSplash", "Continue Game", "title.a.continue"));
    m_leave->setAccessibleName(QCoreApplication::translate("frmSplash", "Leave Game", "title.a.leave"));
    m_continue->setAccessibleDescription(
        QCoreApplication::translate("frmSplash", "Go on with the game left last time", "title.a.continue_what"));
    m_leave->setAccessibleDescription(
        QCoreApplication::translate("frmSplash", "No longer keep the game left last time", "title.a.leave_what"));
}

void frmSplash::offerKeptGame(const QString& summary) {
    showNotice(summary);
    m_continue->show();
    m_leave->show();
    // The focus moves only if it is already on this screen, so an offer made while another screen
    // is active does not take the focus from it.
    if (hasFocus() || isAncestorOf(QApplication::focusWidget())) m_continue->setFocus();
}

void frmSplash::withdrawKeptGame() {
    // Read before hiding, because hiding a focused button moves the focus away and hasFocus would
    // then be false.
    const bool focused = m_continue->hasFocus() || m_leave->hasFocus();
    m_continue->hide();
    m_leave->hide();
    m_notice->hide();
    // Cleared as well as hidden, so notice() and the next showNotice start from nothing.
    m_notice->clear();
    if (focused) m_play->setFocus();
}

void frmSplash::showNotice(const QString& text) {
    m_notice->setText(text);
    m_notice->setAccessibleName(text);
    // An empty text hides the line instead of leaving a blank band.
    m_notice->setVisible(!text.isEmpty());
}

// Returns an empty string while the line is hidden, even if it still holds old text.
QString frmSplash::notice() const { return m_notice->isVisible() ? m_notice->text() : QString(); }

void frmSplash::opened() {
    m_sound.PlaySound(sounds::Title);
    // Through focusTarget, so "Continue Game" gets the focus when a kept game is offered and "Play
    // Game" otherwise.
    focusTarget()->setFocus();
    // A screen reader says what the line says: the focus, on a button, would not.
    if (m_notice->isVisible()) {
        // Runs only when the line is shown. The line's own text is said first, then the choice
        // hint only while the two buttons are offered.
        Announcer& announcer = Announcer::of(this);
        announcer.say(m_notice->text());
        if (m_continue->isVisible())
            announcer.say(QCoreApplication::translate(
                "frmSplash", "Continue Game, or Leave Game. Play Game starts a new game.", "title.a.kept_choice"));
        announcer.flush();
    }
}

// Decides by visibility alone: "Continue Game" is shown only between offerKeptGame and
// withdrawKeptGame.
QWidget* frmSplash::focusTarget() const { return m_continue->isVisible() ? m_continue : m_play; }

} // namespace quintabble
