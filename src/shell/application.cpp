#include "shell/application.h"

#include "platform/qt/ui_units.h"
#include "shell/product.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QPixmapCache>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <utility>

namespace quintabble {

namespace {

constexpr const char* kProduct = kProductName;
// The About box stands this far in from the other screens' place, in twips.
constexpr int kAboutLeft = 2265;
constexpr int kAboutTop = 1680;

} // namespace

Application::Application(ShellServices services)
    : m_services(std::move(services)), m_clock(this),
      m_window(m_services.settings, m_services.workArea, m_services.placing) {
    // The style's picture cache is left off. It files the pictures it paints (button faces, frames,
    // headers) under the palette of the widget painted, and in Qt 6.4 every widget of a screen that
    // has colours of its own (every screen here) has a palette numbered unlike any other: a screen
    // opened again filed all its pictures anew, never to be found again: about 30 kB for the Game
    // Review and 10 kB for Options at each opening, up to the cache's 10 MB (and the names they
    // were filed under stay even when the cache is cleared). A whole repaint of the window is no
    // slower without it (bench/screen-memory).
    QPixmapCache::setCacheLimit(0);
    connect(&m_window, &frmMain::newGameChosen, this, &Application::mnuNewGame_Click);
    connect(&m_window, &frmMain::scoresChosen, this, [this] { openScores(); });
    connect(&m_window, &frmMain::optionsChosen, this, [this] { openOptions(); });
    connect(&m_window, &frmMain::exitChosen, this, &Application::mnuExit_Click);
    connect(&m_window, &frmMain::instructionsChosen, this, [this] { openInstructions(); });
    connect(&m_window, &frmMain::supportChosen, this, [this] { openSupport(); });
    connect(&m_window, &frmMain::aboutChosen, this, [this] { openAbout(); });
    connect(&m_window, &frmMain::hintChosen, this, &Application::mnuHint_Click);
    connect(&m_window, &frmMain::reviewChosen, this, [this] { openReview(); });
    connect(&m_window, &frmMain::statisticsChosen, this, [this] { openStatistics(); });
    connect(&m_window, &frmMain::placesChanged, this, &Application::placeChildren);
    connect(&m_window, &frmMain::closed, this, &Application::end);
    m_program.pace = savedPace(m_services.settings);
    // The focus is shown wherever the program puts it, not only once the player has pressed Tab.
    m_window.setAttribute(Qt::WA_KeyboardFocusChange);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == &m_window && !m_window.testAttribute(Qt::WA_KeyboardFocusChange))
            m_window.setAttribute(Qt::WA_KeyboardFocusChange);
    });
}

Application::~Application() {
    if (m_game) m_game->game().abandon();
}

QPoint Application::placeFor(const ChildScreen* screen) const {
    // Every screen fills the client area from its corner; the window's size is fixed and it is
    // never maximised, so there is no other place to go.
    double left = 0;
    double top = 0;
    if (screen->placement() == Placement::AboutBox) {
        left += kAboutLeft;
        top += kAboutTop;
    }
    return QPoint(static_cast<int>(std::lround(left / ui::kTwipsPerPixel)),
                  static_cast<int>(std::lround(top / ui::kTwipsPerPixel)));
}

void Application::placeChildren() {
    if (m_window.windowState() & Qt::WindowMinimized) return;
    for (auto* screen : m_window.clientArea()->findChildren<ChildScreen*>(Qt::FindDirectChildrenOnly))
        screen->move(placeFor(screen));
}

template <class Screen, class... Args> Screen* Application::open(QPointer<Screen>& slot, Args&&... args) {
    // A screen that has closed and waits to be deleted is not open: it is made anew.
    if (slot && !slot->isClosing()) {
        bringToFront(slot);
        return slot;
    }
    auto* screen = new Screen(m_window.clientArea(), std::forward<Args>(args)...);
    slot = screen;
    showScreen(screen);
    return screen;
}

void Application::showScreen(ChildScreen* screen) {
    connect(screen, &ChildScreen::closing, this, &Application::restackScreens);
    screen->move(placeFor(screen));
    screen->show();
    if (m_openingBeneath) {
        screen->stackUnder(m_openingBeneath);
    } else {
        screen->raise();
        // The screen puts the focus where its opening leaves it (the name box of a new high
        // score) before it counts as the one in front: the focus moves once.
        screen->opened();
    }
    restackScreens();
}

void Application::bringToFront(ChildScreen* screen) {
    screen->raise();
    restackScreens();
}

void Application::restackScreens() {
    ChildScreen* front = ChildScreen::restack(m_window.clientArea());
    if (front != m_front) {
        m_front = front;
        if (front) front->takeFocus();
    }
    updateCoachItems();
}

CoachTable& Application::coach() {
    if (!m_coach)
        m_coach = std::make_unique<CoachTable>(m_services.coachTable.empty() ? CoachTable::defaultFile()
                                                                             : m_services.coachTable);
    return *m_coach;
}

void Application::updateCoachItems() {
    m_window.enableCoachItems(m_game && m_front == m_game && m_game->hintAvailable(),
                              m_game && m_game->game().lastGame().has_value());
}

void Application::mnuHint_Click() {
    if (m_game && m_front == m_game) m_game->showHint();
}

ChildScreen* Application::openReview() {
    if (!m_game || !m_game->game().lastGame()) return nullptr;
    return openReviewOf(*m_game->game().lastGame());
}

ChildScreen* Application::openReviewOf(const coach::GameRecord& record) {
    // A review of another game gives way to this one.
    if (m_review && !m_review->isClosing() && m_review->record() != record) m_review->closeScreen();
    return open(m_review, coach(), record);
}

history::HistoryFile& Application::gameHistory() {
    if (!m_history)
        m_history = std::make_unique<history::HistoryFile>(
            m_services.historyFile.empty() ? history::HistoryFile::defaultPath() : m_services.historyFile);
    return *m_history;
}

void Application::keepInHistory() {
    const Game& game = m_game->game();
    if (!game.lastGame()) return;
    history::FinishedGame finished;
    finished.playedAt = QDateTime::currentSecsSinceEpoch();
    finished.starter = game.model().FirstPlayer == Side::Me ? history::Starter::Player : history::Starter::Computer;
    finished.player = game.model().card.UserScore;
    finished.pc = game.model().card.PCScore;
    finished.record = *game.lastGame();
    // What the player's decisions cost, when the coach can say at once; otherwise the Statistics
    // screen works it out later.
    std::optional<double> cost;
    if (m_coach && m_coach->table()) cost = coach::judgeSide(*m_coach->table(), finished.record.user).cost;
    history::HistoryFile& kept = gameHistory();
    const bool written = kept.add(finished, cost);
    QString told = QString::fromStdString(kept.takeNotice());
    if (!written)
        told += (told.isEmpty() ? QString() : QStringLiteral("\n\n")) +
                QCoreApplication::translate("frmStatistics",
                                            "This game could not be kept in the history (%1). The program keeps it "
                                            "and tries again after the next game.",
                                            "history.not_kept")
                    .arg(QString::fromStdString(kept.message()));
    if (told.isEmpty() || told.toStdString() == m_historyTold) return;
    m_historyTold = told.toStdString();
    // Told from the event loop, not from inside the game's last step.
    QTimer::singleShot(0, this, [this, told] { m_services.questions.tell(kProduct, told.toStdString()); });
}

ChildScreen* Application::openStatistics() {
    const bool opening = !m_statistics || m_statistics->isClosing();
    ChildScreen* screen = open(m_statistics, gameHistory(), coach());
    if (opening)
        connect(m_statistics, &frmStatistics::reviewRequested, this, [this](std::int64_t id) {
            if (const std::optional<history::FinishedGame> game = gameHistory().game(id))
                openReviewOf(game->record);
            else
                m_services.questions.tell(kProduct, QCoreApplication::translate("frmStatistics",
                                                                                "This game cannot be read from the "
                                                                                "history.",
                                                                                "history.unreadable")
                                                        .toStdString());
        });
    return screen;
}

frmGame* Application::openGame() {
    if (m_game) {
        bringToFront(m_game);
        return m_game;
    }
    if (!m_session) m_session = std::make_unique<GameSession>(clock(), m_random, m_services.sound, m_program);
    auto* screen = new frmGame(m_window.clientArea(), *m_session, m_services.clock ? nullptr : &m_clock, m_random);
    m_game = screen;
    // When a game ends its review opens, and the high-score screen over it: the result and the name
    // come first; the review of the game is there when the high scores close.
    connect(screen, &frmGame::gameOver, this, [this] {
        // The review opens beneath them, without the focus: it takes the focus when the high
        // scores close (its opening only puts the focus on its "Return").
        ChildScreen* scores = openScores();
        m_openingBeneath = scores;
        openReview();
        m_openingBeneath = nullptr;
    });
    connect(screen, &frmGame::coachStateChanged, this, &Application::updateCoachItems);
    // Every point of a game is kept, so closing or a crash never loses it.
    m_session->game.onKeep = [this](const GameState& state) {
        if (m_kept) m_kept->store(state);
    };
    m_session->game.onFinished = [this](const coach::GameRecord& record) { gameFinished(record); };
    screen->setCoach(&coach());
    showScreen(screen);
    return screen;
}

bool Application::gameInProgress() const { return m_game && m_game->game().inProgress(); }

void Application::mnuNewGame_Click() {
    if (gameInProgress() &&
        !m_services.questions.askYesNo(
            kProduct,
            QCoreApplication::translate("Questions", "Are you sure you want to start a new game ?", "question.new_game")
                .toStdString()))
        return;
    // The game that was kept goes with it.
    if (m_kept) m_kept->drop();
    if (m_title && m_keptGame) m_title->withdrawKeptGame();
    m_keptGame.reset();
    m_keptNotice.clear();
    // A loaded game screen stays where it is in the stack: the new game may start behind another
    // screen. A game screen loaded now shows itself on top.
    frmGame* screen = m_game ? m_game.data() : openGame();
    // Never drop a game from inside itself: start the new one from the event loop.
    QTimer::singleShot(0, screen, [screen] {
        screen->game().startNewGame();
        screen->sync();
    });
}

void Application::gameFinished(const coach::GameRecord& record) {
    // A finished game goes into the history (which keeps it in memory and tries again if the file
    // cannot take it now); only then is it no longer kept as the game in progress.
    static_cast<void>(record);
    keepInHistory();
    if (m_kept) m_kept->drop();
}

void Application::openKeptGame() {
    if (m_services.keptGameFolder.empty() || m_kept) return;
    m_kept = std::make_unique<KeptGame>(m_services.keptGameFolder);
    // A point that cannot be written is told once, from the event loop, never from inside the
    // game's step or the writer's thread.
    m_kept->onWriteFailure = [this](const std::string& failure) {
        QMetaObject::invokeMethod(
            this,
            [this, failure] {
                if (m_keepFailureTold || m_ended) return;
                m_keepFailureTold = true;
                m_services.questions.tell(
                    kProduct, QCoreApplication::translate("Questions",
                                                          "The game in progress cannot be kept, so it will be lost "
                                                          "if the program ends before it does:\n%1",
                                                          "kept.write_failed")
                                  .arg(QString::fromStdString(failure))
                                  .toStdString());
            },
            Qt::QueuedConnection);
    };
    LockFile::Problem problem;
    if (!m_kept->open(problem)) {
        m_kept.reset();
        m_keptNotice =
            problem.failure == LockFile::Failure::Busy
                ? QCoreApplication::translate("frmSplash",
                                              "Another Quintabble is running: its game in progress stays with it, "
                                              "and games played here are not kept.",
                                              "kept.busy")
                : QCoreApplication::translate("frmSplash", "Games in progress cannot be kept in %1 (%2).",
                                              "kept.cannot_keep")
                      .arg(QFile::decodeName(m_services.keptGameFolder.c_str()),
                           QString::fromStdString(problem.detail));
        return;
    }
    KeptGame::Found found = m_kept->find();
    if (found.unreadable) {
        const QString why = found.status == KeptGameRead::Status::UnknownVersion
                                ? QCoreApplication::translate(
                                      "frmSplash", "it was kept by another version of Quintabble", "kept.why.version")
                                : QCoreApplication::translate("frmSplash", "the file is damaged", "kept.why.damaged");
        m_keptNotice = found.setAsideAs.empty()
                           ? QCoreApplication::translate(
                                 "frmSplash", "The game left last time cannot be continued: %1.", "kept.unreadable")
                                 .arg(why)
                           : QCoreApplication::translate("frmSplash",
                                                         "The game left last time cannot be continued: %1. It was set "
                                                         "aside as \"%2\".",
                                                         "kept.set_aside")
                                 .arg(why, QFile::decodeName(found.setAsideAs.filename().c_str()));
        return;
    }
    if (!found.game) return;
    m_keptGame = std::move(found.game);
    const GameState& game = *m_keptGame;
    const QString when = QLocale().toString(QDateTime::fromSecsSinceEpoch(game.takenAt), QLocale::ShortFormat);
    const QString where =
        game.round == 0
            ? QCoreApplication::translate("frmSplash", "before its first round", "kept.where.start")
            : QCoreApplication::translate("frmSplash", "in round %1 of 13", "kept.where.round").arg(game.round);
    m_keptNotice =
        QCoreApplication::translate("frmSplash", "A game left %1 on %2 is kept: you %3, PC %4.", "kept.notice")
            .arg(where, when)
            .arg(game.userTotal())
            .arg(game.pcTotal());
}

frmGame* Application::continueKeptGame() {
    if (!m_keptGame) return nullptr;
    const GameState game = *std::exchange(m_keptGame, std::nullopt);
    m_keptNotice.clear();
    if (m_title) m_title->closeScreen();
    frmGame* screen = openGame();
    screen->game().resume(game);
    screen->sync();
    return screen;
}

void Application::leaveKeptGame() {
    if (!m_keptGame) return;
    m_keptGame.reset();
    m_keptNotice.clear();
    if (m_kept) m_kept->drop();
}

void Application::mnuExit_Click() {
    if (gameInProgress() &&
        !m_services.questions.askYesNo(
            kProduct,
            QCoreApplication::translate("Questions", "Are you sure you want to leave Quintabble  ?", "question.exit")
                .toStdString()))
        return;
    m_window.close();
}

void Application::end() {
    m_ended = true;
    m_services.sound.PlaySound(sounds::doorshut);
    // A question still open (leave? a new game? clear the scores?) is answered No, which throws
    // nothing away, and the program ends as Exit ends it; a report still open goes too. Nothing is
    // left waiting for a click.
    while (QWidget* box = QApplication::activeModalWidget()) {
        if (!box->close() || QApplication::activeModalWidget() == box) break;
    }
    // A total waiting for its name goes in as "Return" would enter it; a game in progress ends
    // without a result; nothing of either runs again.
    const bool wrote = m_scores && m_scores->model().enterBeforeClosing();
    // A result that could not be saved gets one more try (the entry just made was that try); if
    // it fails, the program says so as it goes, with no box that someone would have to close.
    std::string message = wrote ? m_scores->model().lastWriteMessage() : std::string();
    if (!m_program.unsavedScores.empty() && (wrote || !saveUnsavedScores(message)))
        std::fprintf(stderr, "Quintabble: %s\nThe high scores of this run that were not saved are lost.\n",
                     message.c_str());
    // Finished games that the history could not take get one more try.
    if (m_history && m_history->unsaved() && !m_history->saveUnsaved())
        std::fprintf(stderr, "Quintabble: %s\nThe games of this run that were not kept in the history are lost.\n",
                     m_history->message().c_str());
    if (m_game) m_game->game().abandon();
    // The game in progress was kept at its last point; the write of that point ends first.
    if (m_kept) m_kept->flush();
    // A strategy table still being built is given up.
    if (m_coach) m_coach->stop();
    emit programEnded();
    // The window goes at once; the process stays only while the door is heard shutting.
    QTimer::singleShot(closingSoundMs, qApp, &QApplication::quit);
}

void Application::keepBeforeSessionEnds() {
    if (m_ended) return;
    if (m_kept) m_kept->flush();
    if (!(m_scores && m_scores->model().enterBeforeClosing())) {
        std::string message;
        saveUnsavedScores(message);
    }
    m_window.savePosition();
}

ScoreFilePaths Application::scorePaths() const {
    if (m_scores) return m_scores->model().paths();
    return (m_services.scoreFile ? m_services.scoreFile() : ScoreFileLocation::forProgram()).paths();
}

bool Application::saveUnsavedScores(std::string& message) {
    LockFileLocks locks;
    return HighScores::saveUnsaved(m_program, scorePaths(), &locks, message);
}

ChildScreen* Application::openScores() {
    // Every opening reads the file afresh; a pending result is entered by the load.
    return open(m_scores, m_program, clock(), m_services.questions, m_services.date,
                m_services.scoreFile ? m_services.scoreFile() : ScoreFileLocation::forProgram());
}
ChildScreen* Application::openOptions() {
    return open(m_options, m_services.sound, m_program, m_services.settings,
                static_cast<int>(std::lround(m_services.placing.scale * 100)));
}
ChildScreen* Application::openInstructions() { return open(m_instructions); }
ChildScreen* Application::openSupport() { return open(m_support, m_services.launcher); }
ChildScreen* Application::openAbout() { return open(m_about); }

ChildScreen* Application::openTitle() {
    // The title screen opens once, at start-up; its buttons lead into the program.
    if (m_title) return m_title;
    openKeptGame();
    auto* title = new frmSplash(m_window.clientArea(), m_services.sound);
    m_title = title;
    if (m_keptGame)
        title->offerKeptGame(m_keptNotice);
    else if (!m_keptNotice.isEmpty())
        title->showNotice(m_keptNotice);
    connect(title, &frmSplash::continueRequested, this, [this] { continueKeptGame(); });
    connect(title, &frmSplash::leaveRequested, this, [this] {
        leaveKeptGame();
        if (m_title) m_title->withdrawKeptGame();
    });
    connect(title, &frmSplash::instructionsRequested, this, [this] { openInstructions(); });
    connect(title, &frmSplash::playRequested, this, [this] { openGame(); });
    connect(title, &frmSplash::scoresRequested, this, [this] { openScores(); });
    connect(title, &frmSplash::exitRequested, &m_window, &QWidget::close);
    showScreen(title);
    return title;
}

} // namespace quintabble
