#include "shell/main_window.h"

#include "platform/qt/translatable.h"
#include "platform/qt/ui_units.h"
#include "shell/logo.h"
#include "shell/product.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <charconv>
#include <cmath>

namespace quintabble {

namespace {

constexpr const char* kProduct = kProductName;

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

frmMain::frmMain(SettingsStore& settings, std::function<WorkArea()> workArea, WindowPlacing placing, QWidget* parent)
    : QMainWindow(parent), m_settings(settings), m_workArea(std::move(workArea)), m_placing(placing) {
    // A title, the window menu, minimise and close: no maximise, as the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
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
    setFixedSize(normalSize());
    loadPosition();
}

void frmMain::enableCoachItems(bool hint, bool review) {
    m_hintItem->setEnabled(hint);
    m_reviewItem->setEnabled(review);
}

void frmMain::buildMenu() {
    // Every menu and item has an access key (the letter after "&", underlined; none used twice in
    // one menu); the desktop's own shortcuts for a new game, leaving and the instructions run the
    // very item, question and all.
    QMenu* game = menuBar()->addMenu(QCoreApplication::translate("frmMain", "&Game", "menu.game"));
    game->setObjectName("mnuGame");
    // The items' captions in the player's language: each is the source and the comment of its
    // translation.
    auto add = [this](QMenu* menu, Translatable caption, const char* name, auto slot,
                      QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey) {
        QAction* action = menu->addAction(caption.in("frmMain"));
        action->setObjectName(name);
        if (shortcut != QKeySequence::UnknownKey) action->setShortcuts(shortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(game, QT_TRANSLATE_NOOP3("frmMain", "&New Game", "menu.new_game"), "mnuNewGame", &frmMain::newGameChosen,
        QKeySequence::New);
    add(game, QT_TRANSLATE_NOOP3("frmMain", "High &Scores", "menu.scores"), "mnuScores", &frmMain::scoresChosen);
    add(game, QT_TRANSLATE_NOOP3("frmMain", "Statis&tics", "menu.statistics"), "mnuStatistics",
        &frmMain::statisticsChosen);
    add(game, QT_TRANSLATE_NOOP3("frmMain", "&Options", "menu.options"), "mnuOptions", &frmMain::optionsChosen);
    // The coach: a hint in the player's turn (also the key H), and the review of the last game.
    m_hintItem = add(game, QT_TRANSLATE_NOOP3("frmMain", "&Hint", "menu.hint"), "mnuHint", &frmMain::hintChosen);
    m_hintItem->setShortcut(Qt::Key_H);
    m_reviewItem =
        add(game, QT_TRANSLATE_NOOP3("frmMain", "Game &Review", "menu.review"), "mnuReview", &frmMain::reviewChosen);
    enableCoachItems(false, false);
    add(game, QT_TRANSLATE_NOOP3("frmMain", "E&xit", "menu.exit"), "mnuExit", &frmMain::exitChosen, QKeySequence::Quit);
    QMenu* help = menuBar()->addMenu(QCoreApplication::translate("frmMain", "&Help", "menu.help"));
    help->setObjectName("mnuHelp");
    add(help, QT_TRANSLATE_NOOP3("frmMain", "&Instructions", "menu.instructions"), "mnuInstr",
        &frmMain::instructionsChosen, QKeySequence::HelpContents);
    add(help, QT_TRANSLATE_NOOP3("frmMain", "&Support", "menu.support"), "Support", &frmMain::supportChosen);
    add(help, QT_TRANSLATE_NOOP3("frmMain", "&About", "menu.about"), "mnuAbout", &frmMain::aboutChosen);

    // F10 opens the menu bar at its first menu; the arrow keys go on from there.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName("menuBarKey");
    menuKey->setShortcut(Qt::Key_F10);
    connect(menuKey, &QAction::triggered, this, [this] { menuBar()->setActiveAction(menuBar()->actions().value(0)); });
    addAction(menuKey);
}

void frmMain::loadPosition() {
    // Where a window cannot know its position, the desktop places it.
    if (!m_placing.positionKnown) return;
    const WorkArea area = m_workArea ? m_workArea() : WorkArea{};
    // Kept positions are in the desktop's own units: the window's own scale is taken out.
    const double twipsPerPixel = ui::kTwipsPerPixel * m_placing.scale;
    const auto toPixels = [twipsPerPixel](long twips) { return static_cast<int>(std::lround(twips / twipsPerPixel)); };
    const auto toTwips = [twipsPerPixel](int pixels) { return std::lround(pixels * twipsPerPixel); };
    // Centred in the work area (both in this window's units); a window larger than the work area
    // keeps its top-left corner, title bar and menu, in sight.
    const auto centredIn = [this](double start, double length, int windowLength) {
        const long at = std::max(centred(start, length, windowLength), static_cast<long>(std::lround(start)));
        return std::lround(at * m_placing.scale);
    };
    const long defaultLeft = centredIn(area.left, area.width, kOuterWidth);
    const long defaultTop = centredIn(area.top, area.height, kOuterHeight);
    const auto read = [this](const char* key, long fallback) {
        return wholeNumber(m_settings.get(kProduct, "Settings", key, std::to_string(fallback))).value_or(fallback);
    };
    long left = read("MainLeft", defaultLeft);
    long top = read("MainTop", defaultTop);
    const QPoint wanted(toPixels(left), toPixels(top));
    // A saved position may come from another screen or another scale: the window is moved wholly
    // inside the available screen area, and so is a centred one that the screen cannot hold. Its
    // frame is checked again once the window manager has added it.
    const QPoint place = insideScreen(wanted, size());
    m_checkFramedPosition = true;
    if (place.x() != wanted.x()) left = toTwips(place.x());
    if (place.y() != wanted.y()) top = toTwips(place.y());
    move(place);
    m_mainLeftPos = static_cast<double>(left);
    m_mainTopPos = static_cast<double>(top);
}

QPoint frmMain::insideScreen(QPoint topLeft, QSize outer) const {
    const QRect window(topLeft, outer);
    // Wholly on one of the screens: where it is.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(window)) return topLeft;
    const WorkArea area = m_workArea ? m_workArea() : WorkArea{};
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
    const QSize wanted = normalSize();
    if (minimumSize() != wanted || maximumSize() != wanted) setFixedSize(wanted);
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    if (size() != wanted) resize(wanted);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    snapBack();
    emit placesChanged();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) emit placesChanged();
    // Another desktop font makes the menu bar taller or shorter: the screens keep their room, and
    // the desktop is told the new fixed size.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) snapBack();
}

void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    checkFramedPosition();
}

void frmMain::checkFramedPosition() {
    // Framed by the window manager (the window moves to make room for the frame, or learns the
    // frame's size a moment later): the position is checked once more, frame and all.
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
    // Some window managers frame a window without moving it: its frame is known a moment later.
    for (int ms : {100, 400, 1000}) QTimer::singleShot(ms, this, [this] { checkFramedPosition(); });
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_closed) return;
    m_closed = true;
    savePosition();
    emit closed();
}

void frmMain::savePosition() {
    // Only the normal state's position is kept; a minimised or maximised window keeps the old one.
    // A window that cannot know its position (Wayland) keeps nothing: what it would save is not
    // where it stands.
    if (!m_placing.positionKnown) return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    const double twipsPerPixel = ui::kTwipsPerPixel * m_placing.scale;
    m_settings.set(kProduct, "Settings", "MainLeft", std::to_string(std::lround(x() * twipsPerPixel)));
    m_settings.set(kProduct, "Settings", "MainTop", std::to_string(std::lround(y() * twipsPerPixel)));
}

} // namespace quintabble
