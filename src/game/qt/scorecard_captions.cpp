/*
 * Holds the table that places each scorecard caption (row, left edge, width, colour) and turns
 * captions into the words shown and spoken. An entry whose text has a null comment is a row's own
 * caption. captionText gives its words by row number from the coach's naming, not from the entry's
 * text. An entry with a comment is a note beside a row, translated by itself in the "frmGame"
 * context. rowNote tells the two kinds apart by position: every row's own caption stands at left
 * edge 120, so any other entry for that row is its note. Rows may have no own caption (five of a
 * kind has only its note) and no note (the totals).
 */
#include "game/qt/scorecard_captions.h"

#include "coach/qt/coach_text.h"
#include "platform/qt/palette.h"

#include <QCoreApplication>

namespace quintabble {

// The captions of the scorecard rows; the five-of-a-kind row's product name is set
// apart, in a larger face, by the screen itself.
const Caption kCaptions[28] = {
    {Row::Ones, 120, 735, {kRowCaption[Row::Ones], nullptr}, palette::kBlue},
    {Row::Twos, 120, 735, {kRowCaption[Row::Twos], nullptr}, palette::kBlue},
    {Row::Threes, 120, 735, {kRowCaption[Row::Threes], nullptr}, palette::kBlue},
    {Row::Fours, 120, 735, {kRowCaption[Row::Fours], nullptr}, palette::kBlue},
    {Row::Fives, 120, 735, {kRowCaption[Row::Fives], nullptr}, palette::kBlue},
    {Row::Sixes, 120, 735, {kRowCaption[Row::Sixes], nullptr}, palette::kBlue},
    {Row::Ones, 1560, 1215, QT_TRANSLATE_NOOP3("frmGame", "Score only 1s", "game.note.only.1"), palette::kBlue},
    {Row::Twos, 1560, 1215, QT_TRANSLATE_NOOP3("frmGame", "Score only 2s", "game.note.only.2"), palette::kBlue},
    {Row::Threes, 1560, 1215, QT_TRANSLATE_NOOP3("frmGame", "Score only 3s", "game.note.only.3"), palette::kBlue},
    {Row::Fours, 1560, 1215, QT_TRANSLATE_NOOP3("frmGame", "Score only 4s", "game.note.only.4"), palette::kBlue},
    {Row::Fives, 1560, 1215, QT_TRANSLATE_NOOP3("frmGame", "Score only 5s", "game.note.only.5"), palette::kBlue},
    {Row::Sixes, 1560, 1215, QT_TRANSLATE_NOOP3("frmGame", "Score only 6s", "game.note.only.6"), palette::kBlue},
    {Row::UpperTotal, 120, 735, {kRowCaption[Row::UpperTotal], nullptr}, palette::kOrange},
    {Row::UpperBonus, 120, 1815, {kRowCaption[Row::UpperBonus], nullptr}, palette::kBlue},
    {Row::UpperSectionTotal, 120, 3015, {kRowCaption[Row::UpperSectionTotal], nullptr}, palette::kOrange},
    {Row::ThreeOfAKind, 120, 2055, {kRowCaption[Row::ThreeOfAKind], nullptr}, palette::kBlue},
    {Row::FourOfAKind, 120, 2055, {kRowCaption[Row::FourOfAKind], nullptr}, palette::kBlue},
    {Row::FullHouse, 120, 1455, {kRowCaption[Row::FullHouse], nullptr}, palette::kBlue},
    {Row::FullHouse, 1920, 855, QT_TRANSLATE_NOOP3("frmGame", "Score 25", "game.note.score.25"), palette::kBlue},
    {Row::LowStraight, 120, 1695, {kRowCaption[Row::LowStraight], nullptr}, palette::kBlue},
    {Row::LowStraight, 1920, 855, QT_TRANSLATE_NOOP3("frmGame", "Score 30", "game.note.score.30"), palette::kBlue},
    {Row::HighStraight, 120, 1575, {kRowCaption[Row::HighStraight], nullptr}, palette::kBlue},
    {Row::HighStraight, 1920, 855, QT_TRANSLATE_NOOP3("frmGame", "Score 40", "game.note.score.40"), palette::kBlue},
    {Row::FiveOfAKind, 1920, 855, QT_TRANSLATE_NOOP3("frmGame", "Score 50", "game.note.score.50"), palette::kRed},
    {Row::Chance, 120, 2055, {kRowCaption[Row::Chance], nullptr}, palette::kBlue},
    {Row::LowerTotal, 120, 2655, {kRowCaption[Row::LowerTotal], nullptr}, palette::kOrange},
    {Row::UpperSectionAgain, 120, 2655, {kRowCaption[Row::UpperSectionAgain], nullptr}, palette::kOrange},
    {Row::GrandTotal, 120, 2655, {kRowCaption[Row::GrandTotal], nullptr}, palette::kOrange},
};

// A non-null comment marks a note, which is looked up as a translation. A null one sends the row
// number to rowCaption, so the source text stored in a row's own entry is not read here.
QString captionText(const Caption& caption) {
    // A row's own caption is the coach's name for its line; a note has a translation of its own.
    return caption.text.comment ? caption.text.in("frmGame") : rowCaption(caption.row);
}

// The scorecard's row names are the coach's, from coach::rowCaptionText, so both name a row in the
// same words.
QString rowCaption(int row) { return coach::rowCaptionText(row); }

QString rowNote(int row) {
    // The first entry for the row away from left edge 120 is taken; the table holds at most one
    // per row. For example, rowNote(Row::FullHouse) gives the translation of "Score 25", and
    // rowNote(Row::FiveOfAKind) gives "Score 50" though that row has no own caption.
    for (const Caption& c : kCaptions)
        if (c.row == row && c.left != 120) return captionText(c);
    // Rows with no note, such as the totals and the bonus, get an empty string, which callers use
    // as "no note".
    return {};
}

// The same words head the player's column and begin each of the player's cell names in the screen
// reader's text.
QString youCaption() { return QCoreApplication::translate("frmGame", "YOU", "game.caption.you"); }

} // namespace quintabble
