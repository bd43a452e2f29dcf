// One whole game: the roll-off that decides who starts, thirteen rounds in that fixed order, and
// the result, announced with a sound and left pending for the high-score screen.

#include "game/game.h"

namespace quintabble {

Task<> Game::PlayGame() {
    GameScreenModel& m = m_model;
    // A continued game goes on from its point: the roll-off, or a round, at the turn it stood in.
    const bool resumed = m_resume.has_value();
    int firstRound = 1;
    if (!resumed) {
        for (int d = 1; d <= kDice; ++d) {
            m.Hold[d].visible = false;
            m.Held[d] = false;
        }
        m.card.blank();
        for (const int r : kScorableLines) m.Choice[r] = LineButton{false, false};
        for (int i = 1; i <= kMessages; ++i) m.Message[i] = "";
        m.RollDice.visible = false;
        m.NewGame.visible = false;
        startRecord();
        m_rollOffTie = false;
        co_await whogoesfirst();
    } else if (m_resume->point == GamePoint::RollOff) {
        m_resume.reset();
        co_await whogoesfirst(true);
    } else {
        firstRound = m_resume->round;
    }

    for (m.Round = static_cast<std::int16_t>(firstRound); m.Round <= 13; ++m.Round) {
        const Side order[] = {m.FirstPlayer, m.FirstPlayer == Side::Me ? Side::PC : Side::Me};
        for (const Side side : order) {
            // In the round a continued game stood in, the side that had played is not played again.
            if (m_resume && m_resume->turn != side) continue;
            if (side == Side::Me)
                co_await MyTurn();
            else
                co_await PCTurn();
        }
    }
    m_lastGame = m_record;
    // The game is over: its decisions go to whoever keeps finished games, and it is no longer a
    // game in progress.
    if (onFinished) onFinished(m_record);

    AnnounceResult();
    co_await pause(2.0);

    HideArrows();
    m.NewGame.visible = true;
    m.giveFocus(GameFocus::NewGame);
    if (onGameOver) onGameOver();
}

void Game::AnnounceResult() {
    GameScreenModel& m = m_model;
    m_program.UserFinal = m.card.UserScore[19].text();
    m_program.PCFinal = m.card.PCScore[19].text();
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
    m.beginRollOff();
    m.FirstPlayer = Side::None;
    // A continued roll-off stands where a tie left it, or at its start.
    m.Message[1] = resumed && m_rollOffTie ? "THE SAME - LET'S TRY AGAIN" : "LET'S SEE WHO GOES FIRST";

    while (m.FirstPlayer == Side::None) {
        m.Message[2] = m.Message[3] = "";
        m.Message[4] = "CLICK BELOW TO ROLL DICE";
        m.RollDice.visible = true;
        m.giveFocus(GameFocus::RollDice);
        m.RollClicked = false;
        keep(GamePoint::RollOff);
        co_await m_scheduler.until([this] { return m_model.RollClicked; });

        m.Message[2] = "YOU ROLLED " + N(m.DiceValue[1]);
        m.MessageNumber[2] = {m.Message[2], "msg.you_rolled", m.DiceValue[1]};
        m.Message[3] = "PC'S TURN";
        m.Message[4] = "";
        co_await pause(1.0);
        co_await RollOneDie(3);
        m.Message[3] = "PC ROLLED " + N(m.DiceValue[3]);
        m.MessageNumber[3] = {m.Message[3], "msg.pc_rolled", m.DiceValue[3]};
        if (m.DiceValue[3] > m.DiceValue[1]) {
            m.FirstPlayer = Side::PC;
            m.Message[4] = "PC WILL GO FIRST";
        }
        if (m.DiceValue[1] > m.DiceValue[3]) {
            m.FirstPlayer = Side::Me;
            m.Message[4] = "YOU MAY GO FIRST";
        }
        if (m.FirstPlayer == Side::None) {
            m_rollOffTie = true;
            m.Message[4] = "THE SAME - LET'S TRY AGAIN";
            co_await pause(2.0);
            m.Message[1] = m.Message[4];
            m.Message[2] = m.Message[3] = m.Message[4] = "";
        }
    }

    m_rollOffTie = false;
    m_nextTurn = m.FirstPlayer;
    m_nextRound = 1;
    keep(GamePoint::TurnStart);
    co_await pause(2.0);
    m.showAllDice();
}

} // namespace quintabble
