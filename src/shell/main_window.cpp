#include "shell/main_window.h"

#include "game/game_screen.h"
#include "platform/ui_units.h"
#include "shell/logo.h"
#include "shell/product.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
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
    ensurePolished(); // the menu bar's height in the desktop's style and font
    resize(normalSize());
    loadPosition();
}

frmMain::~frmMain() {
    if (m_game) m_game->game().abandon();
}

void frmMain::buildMenu() {
    // Every menu and item has an access key (the letter after "&", underlined; none used twice in
    // one menu); the desktop's own shortcuts for a new game, leaving and the instructions run the
    // very item, question and all.
    QMenu* game = menuBar()->addMenu("&Game");
    game->setObjectName("mnuGame");
    auto add = [this](QMenu* menu, const char* caption, const char* name, auto slot,
                      QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        if (shortcut != QKeySequence::UnknownKey) action->setShortcuts(shortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(
        game, "&New Game", "mnuNewGame", [this] { mnuNewGame_Click(); }, QKeySequence::New);
    add(game, "High &Scores", "mnuScores", [this] { openScores(); });
    add(game, "&Options", "mnuOptions", [this] { openOptions(); });
    // The coach: a hint in the player's turn (also the key H), and the review of the last game.
    m_hintItem = add(game, "&Hint", "mnuHint", [this] { mnuHint_Click(); });
    m_hintItem->setShortcut(Qt::Key_H);
    m_reviewItem = add(game, "Game &Review", "mnuReview", [this] { openReview(); });
    updateCoachItems();
    add(
        game, "E&xit", "mnuExit", [this] { mnuExit_Click(); }, QKeySequence::Quit);
    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    add(
        help, "&Instructions", "mnuInstr", [this] { openInstructions(); }, QKeySequence::HelpContents);
    add(help, "&Support", "Support", [this] { openSupport(); });
    add(help, "&About", "mnuAbout", [this] { openAbout(); });

    // F10 opens the menu bar at its first menu; the arrow keys go on from there.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName("menuBarKey");
    menuKey->setShortcut(Qt::Key_F10);
    connect(menuKey, &QAction::triggered, this, [this] { menuBar()->setActiveAction(menuBar()->actions().value(0)); });
    addAction(menuKey);
}

void frmMain::loadPosition() {
    const WorkArea area = m_services.workArea ? m_services.workArea() : WorkArea{};
    const long defaultLeft = centred(area.left, area.width, kOuterWidth);
    const long defaultTop = centred(area.top, area.height, kOuterHeight);
    const auto read = [this](const char* key, long fallback) {
        return wholeNumber(m_services.settings.get(kProduct, "Settings", key, std::to_string(fallback)))
            .value_or(fallback);
    };
    long left = read("MainLeft", defaultLeft);
    long top = read("MainTop", defaultTop);
    const auto toPixels = [](long twips) { return static_cast<int>(std::lround(twips / double(ui::kTwipsPerPixel))); };
    const QPoint wanted(toPixels(left), toPixels(top));
    QPoint place = wanted;
    // A saved position may come from another screen or another scale: the window is moved wholly
    // inside the available screen area (its frame is checked again once the window manager adds it).
    // The centred position of a first start stays as it is.
    m_checkFramedPosition = left != defaultLeft || top != defaultTop;
    if (m_checkFramedPosition) place = insideScreen(wanted, size());
    if (place.x() != wanted.x()) left = static_cast<long>(place.x()) * ui::kTwipsPerPixel;
    if (place.y() != wanted.y()) top = static_cast<long>(place.y()) * ui::kTwipsPerPixel;
    move(place);
    m_mainLeftPos = static_cast<double>(left);
    m_mainTopPos = static_cast<double>(top);
}

QPoint frmMain::insideScreen(QPoint topLeft, QSize outer) const {
    const QRect window(topLeft, outer);
    // Wholly on one of the screens: where it is.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(window)) return topLeft;
    const WorkArea area = m_services.workArea ? m_services.workArea() : WorkArea{};
    const double t = ui::kTwipsPerPixel;
    const QRect available(static_cast<int>(std::lround(area.left / t)), static_cast<int>(std::lround(area.top / t)),
                          static_cast<int>(std::lround(area.width / t)),
                          static_cast<int>(std::lround(area.height / t)));
    if (available.isEmpty() || available.contains(window)) return topLeft;
    // Moved in; a window larger than the area keeps its top-left corner in sight.
    const auto inside = [](int at, int length, int start, int areaLength) {
        return std::max(start, std::min(at, start + areaLength - length));
    };
    return QPoint(inside(topLeft.x(), outer.width(), available.left(), available.width()),
                  inside(topLeft.y(), outer.height(), available.top(), available.height()));
}

QSize frmMain::normalSize() const {
    // The client area is fixed: the menu bar (as tall as the desktop's font makes it) above a
    // full-size screen. The window manager's frame comes on top of that.
    const int width = ui::px(ui::kScreenWidth);
    return QSize(width, menuBar()->heightForWidth(width) + ui::px(ui::kScreenHeight));
}

void frmMain::snapBack() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    const QSize wanted = normalSize();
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
    snapBack();
    placeChildren();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The size of the restored window is the window manager's to set; the resize that follows
    // snaps it back if need be.
    if (event->type() == QEvent::WindowStateChange) placeChildren();
    // Another desktop font makes the menu bar taller or shorter: the screens keep their room.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) snapBack();
}

void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Framed by the window manager (the window moves to make room for the frame): a saved
    // position is checked once more, frame and all.
    if (!m_checkFramedPosition || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    const QRect outer = frameGeometry();
    if (outer.size() == size()) return;
    m_checkFramedPosition = false;
    const QPoint inside = insideScreen(outer.topLeft(), outer.size());
    if (inside != outer.topLeft()) move(inside);
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    QTimer::singleShot(0, this, [this] { snapBack(); });
}

template <class Screen, class... Args> Screen* frmMain::open(QPointer<Screen>& slot, Args&&... args) {
    // A screen that has closed and waits to be deleted is not open: it is made anew.
    if (slot && !slot->isClosing()) {
        bringToFront(slot);
        return slot;
    }
    auto* screen = new Screen(m_client, std::forward<Args>(args)...);
    slot = screen;
    showScreen(screen);
    return screen;
}

void frmMain::showScreen(ChildScreen* screen) {
    connect(screen, &ChildScreen::closing, this, &frmMain::restackScreens);
    screen->move(placeFor(screen));
    screen->show();
    screen->raise();
    restackScreens();
    screen->opened();
}

void frmMain::bringToFront(ChildScreen* screen) {
    screen->raise();
    restackScreens();
}

void frmMain::restackScreens() {
    ChildScreen* front = ChildScreen::restack(m_client);
    if (front != m_front) {
        m_front = front;
        if (front) front->takeFocus();
    }
    updateCoachItems();
}

CoachTable& frmMain::coach() {
    if (!m_coach)
        m_coach = std::make_unique<CoachTable>(m_services.coachTable.empty() ? CoachTable::defaultFile()
                                                                             : m_services.coachTable);
    return *m_coach;
}

void frmMain::updateCoachItems() {
    m_hintItem->setEnabled(m_game && m_front == m_game && m_game->hintAvailable());
    m_reviewItem->setEnabled(m_game && m_game->game().lastGame().has_value());
}

void frmMain::mnuHint_Click() {
    if (m_game && m_front == m_game) m_game->showHint();
}

ChildScreen* frmMain::openReview() {
    if (!m_game || !m_game->game().lastGame()) return nullptr;
    // A review of an earlier game gives way to one of the game that has just ended.
    if (m_review && !m_review->isClosing() && m_review->record() != *m_game->game().lastGame()) m_review->closeScreen();
    return open(m_review, coach(), *m_game->game().lastGame());
}

frmGame* frmMain::openGame() {
    if (m_game) {
        bringToFront(m_game);
        return m_game;
    }
    auto* screen =
        new frmGame(m_client, clock(), m_services.clock ? nullptr : &m_clock, m_random, m_services.sound, m_program);
    m_game = screen;
    connect(screen, &frmGame::gameOver, this, [this] { openScores(); });
    connect(screen, &frmGame::coachStateChanged, this, &frmMain::updateCoachItems);
    screen->setCoach(&coach());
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
    savePosition();
    // A total waiting for its name goes in as "Return" would enter it; a game in progress ends
    // without a result; nothing of either runs again.
    if (m_scores) m_scores->model().enterBeforeClosing();
    if (m_game) m_game->game().abandon();
    // A strategy table still being built is given up.
    if (m_coach) m_coach->stop();
    emit programEnded();
    // The window goes at once; the process stays only while the door is heard shutting.
    QTimer::singleShot(closingSoundMs, qApp, &QCoreApplication::quit);
}

void frmMain::savePosition() {
    // Only the normal state's position is kept; a minimised or maximised window keeps the old one.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    m_services.settings.set(kProduct, "Settings", "MainLeft",
                            std::to_string(std::lround(x() * double(ui::kTwipsPerPixel))));
    m_services.settings.set(kProduct, "Settings", "MainTop",
                            std::to_string(std::lround(y() * double(ui::kTwipsPerPixel))));
}

void frmMain::keepBeforeSessionEnds() {
    if (m_ending) return;
    if (m_scores) m_scores->model().enterBeforeClosing();
    savePosition();
}

ChildScreen* frmMain::openScores() {
    // Every opening reads the file afresh; a pending result is entered by the load.
    return open(m_scores, m_program, clock(), m_services.questions, m_services.date,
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
