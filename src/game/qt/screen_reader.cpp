#include "game/qt/game_screen.h"

// What a screen reader hears of the game screen: the names of the dice, the hold buttons and the
// score cells, the description of the line buttons and of the dice group, and what is said
// without the focus moving (the message lines as they change, the news of a roll or a hold).

#include "coach/coach_words.h"
#include "game/game_words.h"
#include "game/qt/scorecard_captions.h"
#include "platform/qt/announcer.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quintabble {

namespace {

void setAccessibleNameIfChanged(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

QString q(const std::string& text) { return QString::fromStdString(text); }

} // namespace

void frmGame::say(const std::string& text) {
    if (!text.empty() && inFront()) Announcer::of(this).say(q(text));
}

void frmGame::tellMessages() {
    // A message line is spoken when it changes to a new text; one emptied is not.
    const GameScreenModel& m = m_game.model();
    for (int i = 1; i <= kMessages; ++i) {
        if (m_heardMessage[i] == m.Message[i]) continue;
        m_heardMessage[i] = m.Message[i];
        say(spokenLine(m.Message[i]));
    }
}

void frmGame::markMessagesHeard() {
    for (int i = 1; i <= kMessages; ++i) m_heardMessage[i] = m_game.model().Message[i];
}

void frmGame::tellNews(Game::News news, int die) {
    // What the message lines said up to now comes first.
    tellMessages();
    const GameScreenModel& m = m_game.model();
    switch (news) {
    case Game::News::Rolled: say(rolledSentence(m.Player, m.DiceValue)); break;
    case Game::News::Kept: say(keptSentence(m.DiceValue, m.Held)); break;
    case Game::News::Held: say(holdSentence(die, m.DiceValue[die], m.Held[die])); break;
    case Game::News::Result: say(finalTotals(m.card)); break;
    }
}

void frmGame::refreshAccessibleNames() {
    // What a screen reader says of the dice, the hold buttons and the score cells; the captions on
    // screen stay as they are.
    const GameScreenModel& m = m_game.model();
    bool rolling = m.Cup.visible;
    for (int d = 1; d <= kDice; ++d) {
        const int value = m.DiceValue[d];
        rolling = rolling || !m.Dice[d].visible;
        QString die = QStringLiteral("Die %1: %2").arg(d).arg(QLatin1String(faceWord(value).data()));
        if (m.Held[d]) die += QStringLiteral(", held");
        if (m_hintOverlay.dieMarked(d)) die += QStringLiteral(", worth keeping");
        setAccessibleNameIfChanged(m_dice[d], die);
        setAccessibleNameIfChanged(m_hold[d], m.Hold[d].text == "CANCEL"
                                                  ? QStringLiteral("Cancel hold of die %1").arg(d)
                                                  : QStringLiteral("Hold die %1").arg(d));
    }
    for (int r = 1; r <= kRows; ++r) {
        const QString caption = rowCaption(r);
        const auto cell = [&](const char* column, const std::string& text) {
            return QStringLiteral("%1, %2: %3")
                .arg(QLatin1String(column), caption,
                     text.empty() ? QStringLiteral("empty") : QString::fromStdString(text));
        };
        setAccessibleNameIfChanged(m_userScore[r], cell("YOU", m.card.UserScore[r]));
        if (QRadioButton* choice = m_choice[r]) {
            // While a line is chosen, each line says what it would score with the dice.
            QString description = m_game.choosingLine() && m.Choice[r].visible
                                      ? q(previewText(m.UserCard, m.DiceValue, r)) + QLatin1Char('.')
                                      : rowNote(r);
            if (m_hintOverlay.lineMarked(r)) description += QStringLiteral(" Worth scoring.");
            if (choice->accessibleDescription() != description.trimmed())
                choice->setAccessibleDescription(description.trimmed());
        }
        setAccessibleNameIfChanged(m_pcScore[r], cell("PC", m.card.PCScore[r]));
    }
    const QString dice = rolling ? QStringLiteral("rolling") : q(diceSummary(m.DiceValue, m.Held));
    if (m_diceGroup->accessibleDescription() != dice) m_diceGroup->setAccessibleDescription(dice);
}

} // namespace quintabble
