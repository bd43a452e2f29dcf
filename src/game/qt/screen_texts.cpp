/*
 * Puts the engine's English message lines and button captions into the player's language by
 * matching them against tables of translatable entries. Fixed lines are matched by their exact
 * English text, which is also each entry's translation source. So the tables must keep the
 * engine's wording word for word, double spaces and asterisks included, or the lookup finds
 * nothing. Numbered lines are found instead by the identifier the model records beside the line,
 * and then given the recorded number. Each upper-section score is spelled out as a fixed line for
 * every count from 0 to 5. Only the lower lines and the roll-off take a number.
 */
#include "game/qt/screen_texts.h"

#include "platform/qt/translatable.h"

#include <QCoreApplication>

#include <string_view>

namespace quintabble {

namespace {

// The message lines the engine writes with no number in them, each its translation's source.
constexpr Translatable kFixedMessages[] = {
    QT_TRANSLATE_NOOP3("Message", "LET'S SEE WHO GOES FIRST", "msg.rolloff.start"),
    QT_TRANSLATE_NOOP3("Message", "CLICK BELOW TO ROLL DICE", "msg.click_to_roll"),
    QT_TRANSLATE_NOOP3("Message", "PC'S TURN", "msg.pc_turn_short"),
    QT_TRANSLATE_NOOP3("Message", "PC WILL GO FIRST", "msg.pc_first"),
    QT_TRANSLATE_NOOP3("Message", "YOU MAY GO FIRST", "msg.you_first"),
    QT_TRANSLATE_NOOP3("Message", "THE SAME - LET'S TRY AGAIN", "msg.tie"),
    QT_TRANSLATE_NOOP3("Message", "*****     YOU  WIN     *****", "msg.you_win"),
    QT_TRANSLATE_NOOP3("Message", "*****     PC  WINS     *****", "msg.pc_wins"),
    QT_TRANSLATE_NOOP3("Message", "*****    DRAWN GAME    *****", "msg.drawn"),
    QT_TRANSLATE_NOOP3("Message", "*****    YOUR  TURN    *****", "msg.your_turn"),
    QT_TRANSLATE_NOOP3("Message", "USE BUTTONS TO HOLD DICE AND CANCEL HOLD", "msg.hold_help"),
    QT_TRANSLATE_NOOP3("Message", "WHEN FINISHED - ", "msg.when_finished"),
    QT_TRANSLATE_NOOP3("Message", "CLICK BUTTON BESIDE SELECTED SCORE LINE", "msg.choose_line"),
    QT_TRANSLATE_NOOP3("Message", "YOUR FIRST DICE ROLL", "msg.your_roll.1"),
    QT_TRANSLATE_NOOP3("Message", "YOUR SECOND DICE ROLL", "msg.your_roll.2"),
    QT_TRANSLATE_NOOP3("Message", "YOUR THIRD DICE ROLL", "msg.your_roll.3"),
    QT_TRANSLATE_NOOP3("Message", "*****    PC's  TURN    *****", "msg.pc_turn"),
    QT_TRANSLATE_NOOP3("Message", "FIRST DICE ROLL", "msg.pc_roll.1"),
    QT_TRANSLATE_NOOP3("Message", "SECOND DICE ROLL", "msg.pc_roll.2"),
    QT_TRANSLATE_NOOP3("Message", "THIRD DICE ROLL", "msg.pc_roll.3"),
    QT_TRANSLATE_NOOP3("Message", "HOLDING NONE", "msg.holding_none"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  0 FOR NO ONES", "score.upper.1.0"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  1 FOR ONE ONE", "score.upper.1.1"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  2 FOR TWO ONES", "score.upper.1.2"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  3 FOR THREE ONES", "score.upper.1.3"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  4 FOR FOUR ONES", "score.upper.1.4"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  5 FOR FIVE ONES", "score.upper.1.5"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  0 FOR NO TWOS", "score.upper.2.0"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  2 FOR ONE TWO", "score.upper.2.1"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  4 FOR TWO TWOS", "score.upper.2.2"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  6 FOR THREE TWOS", "score.upper.2.3"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  8 FOR FOUR TWOS", "score.upper.2.4"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  10 FOR FIVE TWOS", "score.upper.2.5"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  0 FOR NO THREES", "score.upper.3.0"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  3 FOR ONE THREE", "score.upper.3.1"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  6 FOR TWO THREES", "score.upper.3.2"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  9 FOR THREE THREES", "score.upper.3.3"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  12 FOR FOUR THREES", "score.upper.3.4"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  15 FOR FIVE THREES", "score.upper.3.5"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  0 FOR NO FOURS", "score.upper.4.0"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  4 FOR ONE FOUR", "score.upper.4.1"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  8 FOR TWO FOURS", "score.upper.4.2"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  12 FOR THREE FOURS", "score.upper.4.3"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  16 FOR FOUR FOURS", "score.upper.4.4"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  20 FOR FIVE FOURS", "score.upper.4.5"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  0 FOR NO FIVES", "score.upper.5.0"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  5 FOR ONE FIVE", "score.upper.5.1"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  10 FOR TWO FIVES", "score.upper.5.2"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  15 FOR THREE FIVES", "score.upper.5.3"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  20 FOR FOUR FIVES", "score.upper.5.4"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  25 FOR FIVE FIVES", "score.upper.5.5"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  0 FOR NO SIXES", "score.upper.6.0"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  6 FOR ONE SIX", "score.upper.6.1"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  12 FOR TWO SIXES", "score.upper.6.2"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  18 FOR THREE SIXES", "score.upper.6.3"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  24 FOR FOUR SIXES", "score.upper.6.4"),
    QT_TRANSLATE_NOOP3("Message", "SCORE  30 FOR FIVE SIXES", "score.upper.6.5"),
    QT_TRANSLATE_NOOP3("Message", "PLUS 100 FOR EXTRA QUINTABBLE", "score.extra_bonus"),
};
// The lines with a number: the die rolled in the roll-off, the points of a lower line.
constexpr Translatable kNumberedMessages[] = {
    QT_TRANSLATE_NOOP3("Message", "YOU ROLLED  %1", "msg.you_rolled"),
    QT_TRANSLATE_NOOP3("Message", "PC ROLLED  %1", "msg.pc_rolled"),
    QT_TRANSLATE_N_NOOP3("Message", "SCORE  %n FOR THREE OF A KIND", "score.line.10"),
    QT_TRANSLATE_N_NOOP3("Message", "SCORE  %n FOR FOUR OF A KIND", "score.line.11"),
    QT_TRANSLATE_N_NOOP3("Message", "SCORE  %n FOR A FULL HOUSE", "score.line.12"),
    QT_TRANSLATE_N_NOOP3("Message", "SCORE  %n FOR A LOW STRAIGHT", "score.line.13"),
    QT_TRANSLATE_N_NOOP3("Message", "SCORE  %n FOR A HIGH STRAIGHT", "score.line.14"),
    QT_TRANSLATE_N_NOOP3("Message", "SCORE  %n FOR QUINTABBLE", "score.line.15"),
    QT_TRANSLATE_N_NOOP3("Message", "SCORE  %n FOR CHANCE", "score.line.16"),
};

} // namespace

// A message line in the player's language. The engine writes English: a line with a number is
// worded from what the engine says it holds, any other by its text, which is its translation's
// source; a line the catalogue does not know stays as written.
QString messageText(const std::string& english, const GameScreenModel::NumberedMessage& said) {
    // A cleared line gives an empty QString before any lookup.
    if (english.empty()) return {};
    // The model's record is used only when its text is the line now shown. Otherwise, or when no
    // entry's comment equals said.id, the line is looked up as fixed text below. For example, id
    // "score.line.12" with number 25 gives the translation of "SCORE  %n FOR A FULL HOUSE" for 25.
    // Entries with %n pass the number to translate as a plural count, so the wording can inflect;
    // the roll-off entries, with %1, get it by arg.
    if (said.id && said.text == english)
        for (const Translatable& message : kNumberedMessages)
            if (std::string_view(message.comment) == said.id)
                return std::string_view(message.source).find("%n") != std::string_view::npos
                           ? QCoreApplication::translate("Message", message.source, message.comment, said.number)
                           : message.in("Message").arg(said.number);
    // An exact match: "SCORE  2 FOR TWO ONES" matches with its double space, but the same words
    // with one space would not.
    for (const Translatable& message : kFixedMessages)
        if (english == message.source) return message.in("Message");
    // A line found in neither table is shown as the engine wrote it.
    return QString::fromStdString(english);
}

// The captions the game model gives its buttons, as the screen shows them.
QString buttonText(const std::string& text) {
    // The same scheme as the fixed message lines, under the "frmGame" context.
    static constexpr Translatable kButtons[] = {
        QT_TRANSLATE_NOOP3("frmGame", "HOLD", "game.hold"),
        QT_TRANSLATE_NOOP3("frmGame", "CANCEL", "game.cancel"),
        QT_TRANSLATE_NOOP3("frmGame", "Roll Dice", "game.roll_dice"),
        QT_TRANSLATE_NOOP3("frmGame", "Confirm Selection", "game.confirm"),
        QT_TRANSLATE_NOOP3("frmGame", "NEW GAME", "game.new_game"),
    };
    // Matched exactly, case included, so "Roll Dice" must arrive in that mixed case.
    for (const Translatable& button : kButtons)
        if (text == button.source) return button.in("frmGame");
    // Any caption not in kButtons passes through in the engine's English.
    return QString::fromStdString(text);
}

} // namespace quintabble
