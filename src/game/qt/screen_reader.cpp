/*
 * Builds what a screen reader hears of the game screen from the game model, in the player's
 * language. Helper functions turn dice, holds, previews and totals into translated phrases under
 * the "Speech" or "frmGame" context. frmGame::refreshAccessibleNames writes them onto widgets,
 * touching only those whose name or description changed. tellNews and tellMessages speak through
 * say, which stays silent for empty text or a screen not in front. m_heardMessage holds the last
 * text taken for each message line: tellMessages speaks only lines that differ from it, and
 * markMessagesHeard brings it up to date without a word.
 */
#include "game/qt/game_screen.h"

// What a screen reader hears of the game screen: the names of the dice, the hold buttons and the
// score cells, the description of the line buttons and of the dice group, and what is said
// without the focus moving (the message lines as they change, the news of a roll or a hold).

#include "coach/coach_words.h"
#include "game/game_words.h"
#include "game/qt/scorecard_captions.h"
#include "game/qt/screen_texts.h"
#include "platform/qt/announcer.h"
#include "platform/qt/translatable.h"
#include "scoring/line_scoring.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quintabble {

namespace {

// Writes only on a change, so a refresh after every update leaves unchanged widgets alone.
void setAccessibleNameIfChanged(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

QString q(const std::string& text) { return QString::fromStdString(text); }

// A die's face as a word, for the screen reader.
QString faceText(int face) {
    // Indexed by face: the empty slot 0 lets kFaces[1] be "one".
    static constexpr Translatable kFaces[] = {
        {"", nullptr},
        QT_TRANSLATE_NOOP3("Speech", "one", "face.1"),
        QT_TRANSLATE_NOOP3("Speech", "two", "face.2"),
        QT_TRANSLATE_NOOP3("Speech", "three", "face.3"),
        QT_TRANSLATE_NOOP3("Speech", "four", "face.4"),
        QT_TRANSLATE_NOOP3("Speech", "five", "face.5"),
        QT_TRANSLATE_NOOP3("Speech", "six", "face.6"),
    };
    // Faces outside 1..6 take the engine's own word from faceWord, untranslated.
    if (face < 1 || face > 6) return QString::fromLatin1(faceWord(face).data());
    return kFaces[face].in("Speech");
}

// The game told in words for a screen reader, in the player's language (the engine's English
// counterparts are in game_words.h).
QString speech(Translatable text) { return text.in("Speech"); }
// Die numbers or faces as a list: "2 and 3", "1, 2 and 4".
QString listed(const QStringList& items) {
    // For {"1", "2", "4"} this builds "1", then ", 2", then " and 4", giving "1, 2 and 4". A
    // single item stands alone, and an empty list gives an empty string.
    QString text;
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? speech(QT_TRANSLATE_NOOP3("Speech", " and ", "list.last"))
                                          : speech(QT_TRANSLATE_NOOP3("Speech", ", ", "list.sep"));
        text += items[i];
    }
    return text;
}
QString facesWords(const DiceValues& dice) { return q(facesText(dice)); }
QString rolledWords(Side side, const DiceValues& dice) {
    return (side == Side::PC ? speech(QT_TRANSLATE_NOOP3("Speech", "PC rolled %1", "speech.pc_rolled"))
                             : speech(QT_TRANSLATE_NOOP3("Speech", "You rolled %1", "speech.you_rolled")))
        .arg(facesWords(dice));
}
// Lists the faces of the held dice, not their numbers, in die order. For dice 3 5 5 2 6 with dice
// 2 and 3 held, it gives "PC keeps 5, 5". With nothing held it returns an empty string, which say
// then drops.
QString keptWords(const DiceValues& dice, const Arr1<bool, kDice>& held) {
    QStringList kept;
    for (int d = 1; d <= kDice; ++d)
        if (held[d]) kept << QString::number(dice[d]);
    if (kept.isEmpty()) return {};
    // When every die is held, the list is replaced by a phrase of its own.
    if (kept.size() == kDice) return speech(QT_TRANSLATE_NOOP3("Speech", "PC keeps all five", "speech.pc_keeps_all"));
    return speech(QT_TRANSLATE_NOOP3("Speech", "PC keeps %1", "speech.pc_keeps")).arg(kept.join(QStringLiteral(", ")));
}
// For example, die 2 showing 4 and held gives "Die 2: four, held", with the face as a translated
// word.
QString holdWords(int die, int face, bool held) {
    return (held ? speech(QT_TRANSLATE_NOOP3("Speech", "Die %1: %2, held", "speech.die_held"))
                 : speech(QT_TRANSLATE_NOOP3("Speech", "Die %1: %2, not held", "speech.die_free")))
        .arg(die)
        .arg(faceText(face));
}
// Unlike keptWords, this lists die numbers, with a wording for none, one, all and some held. For
// dice 1 and 4 held it gives "<faces>; dice 1 and 4 held".
QString diceWords(const DiceValues& dice, const Arr1<bool, kDice>& held) {
    QStringList kept;
    for (int d = 1; d <= kDice; ++d)
        if (held[d]) kept << QString::number(d);
    if (kept.isEmpty())
        return speech(QT_TRANSLATE_NOOP3("Speech", "%1", "speech.dice_none_held")).arg(facesWords(dice));
    if (kept.size() == kDice)
        return speech(QT_TRANSLATE_NOOP3("Speech", "%1; all held", "speech.dice_all_held")).arg(facesWords(dice));
    if (kept.size() == 1)
        return speech(QT_TRANSLATE_NOOP3("Speech", "%1; die %2 held", "speech.dice_one_held"))
            .arg(facesWords(dice), kept.front());
    return speech(QT_TRANSLATE_NOOP3("Speech", "%1; dice %2 held", "speech.dice_some_held"))
        .arg(facesWords(dice), listed(kept));
}
// The upper bonus counts as earned by this line when its cell was empty before and is filled in
// the scored column. With %n, translate receives n as a plural count, so each language can inflect
// "scores".
QString previewWords(const Column& before, const DiceValues& dice, int row) {
    const ScoredLine scored = scoreLine(before, dice, row);
    const bool bonus = before[Row::UpperBonus].empty() && !scored.column[Row::UpperBonus].empty();
    const int n = scored.lineScore;
    // The four wordings are chosen by the two flags, both together first, so each case gets
    // exactly one.
    if (scored.extraBonus && bonus)
        return QCoreApplication::translate("Speech", "scores %n and %1 for the extra Quintabble and the bonus of %2",
                                           "preview.extra_bonus", n)
            .arg(scored.extraBonus)
            .arg(kUpperBonus);
    if (scored.extraBonus)
        return QCoreApplication::translate("Speech", "scores %n and %1 for the extra Quintabble", "preview.extra", n)
            .arg(scored.extraBonus);
    if (bonus)
        return QCoreApplication::translate("Speech", "scores %n and the bonus of %1", "preview.bonus", n)
            .arg(kUpperBonus);
    return QCoreApplication::translate("Speech", "scores %n", "preview.plain", n);
}
// Reads row kRows, the last one, of each side's score column.
QString finalTotalsWords(const Scorecard& card) {
    return speech(QT_TRANSLATE_NOOP3("Speech", "Final totals: you %1, PC %2", "speech.final_totals"))
        .arg(card.UserScore[kRows].value())
        .arg(card.PCScore[kRows].value());
}

} // namespace

// Empty text, which keptWords gives when nothing is held, is never passed on.
void frmGame::say(const std::string& text) {
    if (!text.empty() && inFront()) Announcer::of(this).say(q(text));
}

void frmGame::tellMessages() {
    // A message line is spoken when it changes to a new text; one emptied is not.
    const GameScreenModel& m = m_game.model();
    for (int i = 1; i <= kMessages; ++i) {
        // The text is recorded before it is spoken, so each new text is said once however often
        // this runs.
        if (m_heardMessage[i] == m.Message[i]) continue;
        m_heardMessage[i] = m.Message[i];
        say(spokenLine(messageText(m.Message[i], m.MessageNumber[i]).toStdString()));
    }
}

void frmGame::markMessagesHeard() {
    // Takes the present lines as heard without speaking them; the next tellMessages then speaks
    // only later changes.
    for (int i = 1; i <= kMessages; ++i) m_heardMessage[i] = m_game.model().Message[i];
}

void frmGame::tellNews(Game::News news, int die) {
    // What the message lines said up to now comes first.
    tellMessages();
    const GameScreenModel& m = m_game.model();
    // `die` is read only for Held news, where it names the die whose hold changed.
    switch (news) {
    // m.Player tells whose roll it was, so the PC's rolls and the player's are worded apart.
    case Game::News::Rolled: say(rolledWords(m.Player, m.DiceValue).toStdString()); break;
    case Game::News::Kept: say(keptWords(m.DiceValue, m.Held).toStdString()); break;
    case Game::News::Held: say(holdWords(die, m.DiceValue[die], m.Held[die]).toStdString()); break;
    case Game::News::Result: say(finalTotalsWords(m.card).toStdString()); break;
    }
}

void frmGame::refreshAccessibleNames() {
    // What a screen reader says of the dice, the hold buttons and the score cells; the captions on
    // screen stay as they are.
    const GameScreenModel& m = m_game.model();
    // The dice group reads "rolling" while the cup is visible or any die is hidden. `rolling` only
    // ever turns on inside the loop.
    bool rolling = m.Cup.visible;
    for (int d = 1; d <= kDice; ++d) {
        const int value = m.DiceValue[d];
        rolling = rolling || !m.Dice[d].visible;
        // For example, "Die 3: five, held, worth keeping", each part added only when it applies.
        QString die = QCoreApplication::translate("frmGame", "Die %1: %2", "game.a.die").arg(d).arg(faceText(value));
        if (m.Held[d]) die += QCoreApplication::translate("frmGame", ", held", "game.a.die_held");
        if (m_hintOverlay.dieMarked(d))
            die += QCoreApplication::translate("frmGame", ", worth keeping", "game.a.die_worth");
        setAccessibleNameIfChanged(m_dice[d], die);
        setAccessibleNameIfChanged(
            m_hold[d], m.Held[d]
                           ? QCoreApplication::translate("frmGame", "Cancel hold of die %1", "game.a.cancel").arg(d)
                           : QCoreApplication::translate("frmGame", "Hold die %1", "game.a.hold").arg(d));
    }
    // For each row: the player's cell, the line button's description and the PC's cell.
    for (int r = 1; r <= kRows; ++r) {
        const QString caption = rowCaption(r);
        // For example, "YOU, Chance: 23", or "PC, Chance: empty" when the cell has no text.
        const auto cell = [&](const QString& column, const std::string& text) {
            return QCoreApplication::translate("frmGame", "%1, %2: %3", "game.a.cell")
                .arg(column, caption,
                     text.empty() ? QCoreApplication::translate("frmGame", "empty", "game.a.empty")
                                  : QString::fromStdString(text));
        };
        setAccessibleNameIfChanged(m_userScore[r], cell(youCaption(), m.card.UserScore[r]));
        // Rows without a line button have a null entry here and get no description.
        if (QRadioButton* choice = m_choice[r]) {
            // While a line is chosen, each line says what it would score with the dice.
            QString description = m_game.choosingLine() && m.Choice[r].visible
                                      ? previewWords(m.UserCard, m.DiceValue, r) +
                                            QCoreApplication::translate("frmGame", ".", "game.a.preview_end")
                                      : rowNote(r);
            if (m_hintOverlay.lineMarked(r))
                description += QCoreApplication::translate("frmGame", " Worth scoring.", "game.a.worth_scoring");
            // Compared and set trimmed, so a row with no note that is worth scoring reads "Worth
            // scoring." with no leading space.
            if (choice->accessibleDescription() != description.trimmed())
                choice->setAccessibleDescription(description.trimmed());
        }
        setAccessibleNameIfChanged(m_pcScore[r], cell(QStringLiteral("PC"), m.card.PCScore[r]));
    }
    // Once the dice settle, the group's description falls back to diceWords.
    const QString dice =
        rolling ? QCoreApplication::translate("frmGame", "rolling", "game.a.rolling") : diceWords(m.DiceValue, m.Held);
    if (m_diceGroup->accessibleDescription() != dice) m_diceGroup->setAccessibleDescription(dice);
}

} // namespace quintabble
