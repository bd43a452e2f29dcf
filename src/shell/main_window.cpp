#include "shell/main_window.h"

#include "game/game_screen.h"
#include "platform/ui_units.h"
#include "shell/logo.h"
#include "shell/product.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

#include <charconv>
#include <cmath>

namespace quintabble {

namespace {

constexpr const char* kProduct = kProductName;
constexpr int kAboutLeft = 2265;
constexpr int kAboutTop = 1680;

// A stored position must read as a whole number of twips; anything else counts as missing.
std::optional<long> wholeNumber(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    long value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [ptr, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Centred in the work area: the halved difference, on single precision, rounded down.
long centred(double areaStart, double areaLength, int windowLength) {
    const float half = static_cast<float>(areaLength - windowLength) / 2.0f;
    return static_cast<long>(areaStart) + static_cast<long>(std::floor(half));
}

} // namespace

frmMain::frmMain(ShellServices services, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services)), m_clock(this) {
    setWindowTitle(kProduct);
    setWindowIcon(programIcon());
    setObjectName("frmMain");
    m_client = new QWidget(this);
    m_client->setObjectName("clientArea");
    m_client->setAutoFillBackground(true);
    // The system's button-face colour. (Not through the background role: children would inherit
    // it and draw their texts in the button-text colour instead of their own.)
    QPalette clientPalette = m_client->palette();
    clientPalette.setColor(QPalette::Window, clientPalette.color(QPalette::Button));
    m_client->setPalette(clientPalette);
    setCentralWidget(m_client);
    buildMenu();
    loadPosition();
    resize(normalOuterSize());
}

frmMain::~frmMain() {
    if (m_game) m_game->game().abandon();
}

void frmMain::buildMenu() {
    QMenu* game = menuBar()->addMenu("Game");
    game->setObjectName("mnuGame");
    auto add = [this](QMenu* menu, const char* caption, const char* name, auto slot) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(game, "New Game", "mnuNewGame", [this] { mnuNewGame_Click(); });
    add(game, "High Scores", "mnuScores", [this] { openScores(); });
    add(game, "Options", "mnuOptions", [this] { openOptions(); });
    add(game, "Exit", "mnuExit", [this] { mnuExit_Click(); });
    QMenu* help = menuBar()->addMenu("Help");
    help->setObjectName("mnuHelp");
    add(help, "Instructions", "mnuInstr", [this] { openInstructions(); });
    add(help, "Support", "Support", [this] { openSupport(); });
    add(help, "About", "mnuAbout", [this] { openAbout(); });
}

void frmMain::loadPosition() {
    const WorkArea area = m_services.workArea ? m_services.workArea() : WorkArea{};
    const long defaultLeft = centred(area.left, area.width, kOuterWidth);
    const long defaultTop = centred(area.top, area.height, kOuterHeight);
    const auto read = [this](const char* key, long fallback) {
        return wholeNumber(m_services.settings.get(kProduct, "Settings", key, std::to_string(fallback)))
            .value_or(fallback);
    };
    const long left = read("MainLeft", defaultLeft);
    const long top = read("MainTop", defaultTop);
    move(static_cast<int>(std::lround(left / double(ui::kTwipsPerPixel))),
         static_cast<int>(std::lround(top / double(ui::kTwipsPerPixel))));
    m_mainLeftPos = static_cast<double>(left);
    m_mainTopPos = static_cast<double>(top);
}

QSize frmMain::normalOuterSize() const {
    // The outer size is fixed; the client gets what the window manager's frame leaves of it.
    return QSize(ui::px(kOuterWidth), ui::px(kOuterHeight)) - m_frameSize;
}

bool frmMain::noteFrame() {
    // The frame of the normal state, as the window manager draws it (none while unframed, and a
    // maximised window may have a thinner one): learnt whenever the window is normal and framed.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return false;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0) return false;
    if (frame == m_frameSize) return false;
    m_frameSize = frame;
    return true;
}

void frmMain::snapBack() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    const QSize wanted = normalOuterSize();
    if (size() != wanted) resize(wanted);
}

QPoint frmMain::placeFor(const ChildScreen* screen) const {
    const bool maximised = windowState() & Qt::WindowMaximized;
    double left = maximised ? m_mainLeftPos : 0;
    double top = maximised ? m_mainTopPos : 0;
    if (screen->placement() == Placement::AboutBox) {
        left += kAboutLeft;
        top += kAboutTop;
    }
    return QPoint(static_cast<int>(std::lround(left / ui::kTwipsPerPixel)),
                  static_cast<int>(std::lround(top / ui::kTwipsPerPixel)));
}

void frmMain::placeChildren() {
    if (windowState() & Qt::WindowMinimized) return;
    for (auto* screen : m_client->findChildren<ChildScreen*>(Qt::FindDirectChildrenOnly))
        screen->move(placeFor(screen));
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    noteFrame();
    snapBack();
    placeChildren();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The size of the restored window is the window manager's to set; the resize that follows
    // snaps it back if need be.
    if (event->type() == QEvent::WindowStateChange) placeChildren();
}

void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The window manager has framed the window (it moves the client to make room for its frame):
    // now the frame's size is known, and with it the client size that gives the fixed outer size.
    if (noteFrame()) snapBack();
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once shown, make the outer size right (the frame, if any, is learnt when it comes).
    QTimer::singleShot(0, this, [this] { snapBack(); });
}

template <class Screen, class... Args> Screen* frmMain::open(QPointer<Screen>& slot, Args&&... args) {
    if (slot) {
        slot->raise();
        return slot;
    }
    auto* screen = new Screen(m_client, std::forward<Args>(args)...);
    slot = screen;
    showScreen(screen);
    return screen;
}

void frmMain::showScreen(ChildScreen* screen) {
    screen->move(placeFor(screen));
    screen->show();
    screen->raise();
    screen->opened();
}

frmGame* frmMain::openGame() {
    if (m_game) {
        m_game->raise();
        return m_game;
    }
    auto* screen = new frmGame(m_client, m_clock, &m_clock, m_random, m_services.sound, m_program);
    m_game = screen;
    connect(screen, &frmGame::gameOver, this, [this] { openScores(); });
    showScreen(screen);
    return screen;
}

bool frmMain::gameInProgress() const { return m_game && m_game->game().inProgress(); }

void frmMain::mnuNewGame_Click() {
    if (gameInProgress() && !m_services.questions.askYesNo(kProduct, "Are you sure you want to start a new game ?"))
        return;
    // A loaded game screen stays where it is in the stack: the new game may start behind another
    // screen. A game screen loaded now shows itself on top.
    frmGame* screen = m_game ? m_game.data() : openGame();
    // Never drop a game from inside itself: start the new one from the event loop.
    QTimer::singleShot(0, screen, [screen] {
        screen->game().startNewGame();
        screen->sync();
    });
}

void frmMain::mnuExit_Click() {
    if (gameInProgress() &&
        !m_services.questions.askYesNo(kProduct, std::string("Are you sure you want to leave ") + kProduct + "  ?"))
        return;
    close();
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_ending) return;
    m_ending = true;
    m_services.sound.PlaySound(sounds::doorshut);
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        m_services.settings.set(kProduct, "Settings", "MainLeft",
                                std::to_string(std::lround(x() * double(ui::kTwipsPerPixel))));
        m_services.settings.set(kProduct, "Settings", "MainTop",
                                std::to_string(std::lround(y() * double(ui::kTwipsPerPixel))));
    }
    // A game in progress ends without a result; nothing of it runs again.
    if (m_game) m_game->game().abandon();
    emit programEnded();
    // The window goes at once; the process stays only while the door is heard shutting.
    QTimer::singleShot(closingSoundMs, qApp, &QCoreApplication::quit);
}

ChildScreen* frmMain::openScores() {
    // Every opening reads the file afresh; a pending result is entered by the load.
    return open(m_scores, m_program, m_clock, m_services.questions, m_services.date,
                m_services.scoreFile ? m_services.scoreFile() : ScoreFileLocation::forProgram());
}
ChildScreen* frmMain::openOptions() { return open(m_options, m_services.sound); }
ChildScreen* frmMain::openInstructions() { return open(m_instructions); }
ChildScreen* frmMain::openSupport() { return open(m_support, m_services.launcher); }
ChildScreen* frmMain::openAbout() { return open(m_about); }

ChildScreen* frmMain::openTitle() {
    // The title screen opens once, at start-up; its buttons lead into the program.
    if (m_title) return m_title;
    auto* title = new frmSplash(m_client, m_services.sound);
    m_title = title;
    connect(title, &frmSplash::instructionsRequested, this, [this] { openInstructions(); });
    connect(title, &frmSplash::playRequested, this, [this] { openGame(); });
    connect(title, &frmSplash::scoresRequested, this, [this] { openScores(); });
    connect(title, &frmSplash::exitRequested, this, [this] { close(); });
    showScreen(title);
    return title;
}

} // namespace quintabble
