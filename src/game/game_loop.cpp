// One whole game: the roll-off that decides who starts, thirteen rounds in that fixed order, and
// the result, announced with a sound and left pending for the high-score screen.

#include "game/game.h"

namespace quintabble {

Task<> Game::PlayGame() {
    GameScreenModel& m = m_model;
    GameState& s = m_state;
    // A continued game goes on from its point: the roll-off, or a round, at the turn it stood in.
    const bool resumed = m_resume.has_value();
    if (!resumed) {
        // A new game: a blank card and nobody's turn yet; the dice and the arrow stay as they are.
        s.user = s.pc = Column{};
        s.round = 0;
        s.firstPlayer = s.turn = Side::None;
        s.rollCount = s.line = 0;
        s.held = {};
        s.rollOffTie = false;
        s.point = GamePoint::RollOff;
        show();
        for (int d = 1; d <= kDice; ++d) m.Hold[d].visible = false;
        for (const int r : kScorableLines) m.Choice[r] = LineButton{false, false};
        for (int i = 1; i <= kMessages; ++i) m.Message[i] = "";
        m.RollDice.visible = false;
        m.NewGame.visible = false;
        startRecord();
        co_await whogoesfirst();
    } else if (m_resume->point == GamePoint::RollOff) {
        m_resume.reset();
        co_await whogoesfirst(true);
    }

    // Thirteen rounds, the side that won the roll-off first in each: the state names the turn to
    // play, and each turn moves it on to the next.
    while (s.round <= kRounds) {
        if (s.turn == Side::Me)
            co_await MyTurn();
        else
            co_await PCTurn();
    }
    showTurn();
    m_lastGame = s.record;
    // The game is over: its decisions go to whoever keeps finished games, and it is no longer a
    // game in progress.
    if (onFinished) onFinished(s.record);

    AnnounceResult();
    co_await pause(2.0);

    HideArrows();
    m.NewGame.visible = true;
    m.giveFocus(GameFocus::NewGame);
    if (onGameOver) onGameOver();
}

void Game::AnnounceResult() {
    GameScreenModel& m = m_model;
    // The totals as the scorecard shows them.
    m_program.UserFinal = m.card.UserScore[Row::GrandTotal].text();
    m_program.PCFinal = m.card.PCScore[Row::GrandTotal].text();
    // Compared as numbers, never as texts: 99 loses to 100.
    const long user = valueOf(m_program.UserFinal);
    const long pc = valueOf(m_program.PCFinal);
    if (user > pc) {
        m.Message[1] = "*****     YOU  WIN     *****";
        PlaySound(sounds::applause);
    } else if (pc > user) {
        m.Message[1] = "*****     PC  WINS     *****";
        PlaySound(sounds::laugh);
    } else {
        m.Message[1] = "*****    DRAWN GAME    *****";
        PlaySound(sounds::fart);
    }
    m.Message[2] = m.Message[3] = m.Message[4] = "";
    tell(News::Result);
}

Task<> Game::whogoesfirst(bool resumed) {
    GameScreenModel& m = m_model;
    GameState& s = m_state;
    m.beginRollOff();
    s.firstPlayer = Side::None;
    showTurn();
    // A continued roll-off stands where a tie left it, or at its start.
    m.Message[1] = resumed && s.rollOffTie ? "THE SAME - LET'S TRY AGAIN" : "LET'S SEE WHO GOES FIRST";

    while (s.firstPlayer == Side::None) {
        m.Message[2] = m.Message[3] = "";
        m.Message[4] = "CLICK BELOW TO ROLL DICE";
        m.RollDice.visible = true;
        m.giveFocus(GameFocus::RollDice);
        m.RollClicked = false;
        keep(GamePoint::RollOff);
        co_await m_scheduler.until([this] { return m_model.RollClicked; });

        m.Message[2] = "YOU ROLLED " + signSpaced(face(1));
        m.MessageNumber[2] = {m.Message[2], "msg.you_rolled", face(1)};
        m.Message[3] = "PC'S TURN";
        m.Message[4] = "";
        co_await pause(1.0);
        co_await RollOneDie(3);
        m.Message[3] = "PC ROLLED " + signSpaced(face(3));
        m.MessageNumber[3] = {m.Message[3], "msg.pc_rolled", face(3)};
        if (face(3) > face(1)) {
            s.firstPlayer = Side::PC;
            m.Message[4] = "PC WILL GO FIRST";
        }
        if (face(1) > face(3)) {
            s.firstPlayer = Side::Me;
            m.Message[4] = "YOU MAY GO FIRST";
        }
        showTurn();
        if (s.firstPlayer == Side::None) {
            s.rollOffTie = true;
            m.Message[4] = "THE SAME - LET'S TRY AGAIN";
            co_await pause(2.0);
            m.Message[1] = m.Message[4];
            m.Message[2] = m.Message[3] = m.Message[4] = "";
        }
    }

    // The first turn is about to begin.
    s.rollOffTie = false;
    s.turn = s.firstPlayer;
    s.round = 1;
    keep(GamePoint::TurnStart);
    co_await pause(2.0);
    m.showAllDice();
}

} // namespace quintabble
