/*
 * Makes the coach's texts in the player's language. rowCaptionText names a scorecard row from a
 * caption table, and the build checks that table against the engine's captions. expectedNumber
 * writes a figure the way the current locale does. choiceWords puts one choice either as advice or
 * as what the player did. hintWords joins these into the hint's note: the best choice with its
 * total, then the others on a second line.
 */
#include "coach/qt/coach_text.h"

#include "coach/coach_words.h"
#include "platform/qt/translatable.h"
#include "scoring/row_captions.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <string_view>

namespace quintabble::coach {

namespace {

// The rows' captions: each is its translation's source.
constexpr Translatable kRowCaptionText[] = {
    {"", nullptr},
    QT_TRANSLATE_NOOP3("RowCaption", "ONES", "row.1"),
    QT_TRANSLATE_NOOP3("RowCaption", "TWOS", "row.2"),
    QT_TRANSLATE_NOOP3("RowCaption", "THREES", "row.3"),
    QT_TRANSLATE_NOOP3("RowCaption", "FOURS", "row.4"),
    QT_TRANSLATE_NOOP3("RowCaption", "FIVES", "row.5"),
    QT_TRANSLATE_NOOP3("RowCaption", "SIXES", "row.6"),
    QT_TRANSLATE_NOOP3("RowCaption", "TOTAL", "row.7"),
    QT_TRANSLATE_NOOP3("RowCaption", "BONUS if 63 or over", "row.8"),
    QT_TRANSLATE_NOOP3("RowCaption", "TOTAL OF UPPER SECTION", "row.9"),
    QT_TRANSLATE_NOOP3("RowCaption", "THREE OF A KIND", "row.10"),
    QT_TRANSLATE_NOOP3("RowCaption", "FOUR OF A KIND", "row.11"),
    QT_TRANSLATE_NOOP3("RowCaption", "FULL HOUSE", "row.12"),
    QT_TRANSLATE_NOOP3("RowCaption", "LOW STRAIGHT", "row.13"),
    QT_TRANSLATE_NOOP3("RowCaption", "HIGH STRAIGHT", "row.14"),
    {kRowCaption[Row::FiveOfAKind], nullptr}, // the product name, the same in every language
    QT_TRANSLATE_NOOP3("RowCaption", "CHANCE", "row.16"),
    QT_TRANSLATE_NOOP3("RowCaption", "TOTAL OF LOWER SECTION", "row.17"),
    QT_TRANSLATE_NOOP3("RowCaption", "UPPER SECTION", "row.18"),
    QT_TRANSLATE_NOOP3("RowCaption", "GRAND TOTAL", "row.19"),
};
// The check runs at compile time, so a caption changed in only one of the two tables stops the
// build; entry 0 is never compared.
constexpr bool sameCaptions() {
    for (int r = 1; r <= kRows; ++r)
        if (std::string_view(kRowCaptionText[r].source) != kRowCaption[r]) return false;
    return true;
}
static_assert(sameCaptions(), "every row caption is its translation's source");

} // namespace

QString rowCaptionText(int row) {
    // A row outside 1 to kRows gives an empty text rather than reading past the table.
    if (row < 1 || row > kRows) return {};
    const Translatable& caption = kRowCaptionText[row];
    // An entry with no comment, the five-of-a-kind row here, is never translated and shows its
    // source as Latin-1 text.
    return caption.comment ? caption.in("RowCaption") : QString::fromLatin1(caption.source);
}

QString expectedNumber(double value) {
    // English keeps the engine's own figure; a translated screen writes the number as its
    // language does, without group separators.
    const QLocale language;
    // A default QLocale is the program's default locale, so a change of language takes effect on
    // the next call.
    if (language.language() == QLocale::English || language.language() == QLocale::C)
        return QString::fromStdString(expectedText(value));
    QLocale plain = language;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // For example, 1234.56 on a German screen becomes "1234,6": one decimal, a comma, and no group
    // separator.
    return plain.toString(value, 'f', 1);
}

QString choiceWords(const Dice& dice, const Choice& choice, bool rollingOver, Wording wording) {
    const bool advice = wording == Wording::Advice;
    const QString line = rowCaptionText(choice.line);
    // Once the rolling is over the choice is only a line, so the hold is not looked at.
    if (rollingOver)
        return (advice ? QCoreApplication::translate("Hint", "score %1", "choice.score")
                       : QCoreApplication::translate("frmReview", "you score %1", "review.you.score"))
            .arg(line);
    // The number of kept dice picks the wording: none means rolling all five again, five means
    // standing, and anything else lists the kept faces.
    const auto kept = std::count(choice.hold.begin(), choice.hold.end(), true);
    if (kept == 0)
        return advice ? QCoreApplication::translate("Hint", "roll all five again", "choice.reroll_all")
                      : QCoreApplication::translate("frmReview", "you roll all five again", "review.you.reroll_all");
    if (kept == kDice) {
        // A line of 0 with all five kept is standing without a line named yet.
        if (choice.line == 0)
            return advice ? QCoreApplication::translate("Hint", "keep all five", "choice.stand")
                          : QCoreApplication::translate("frmReview", "you keep all five", "review.you.stand");
        return (advice ? QCoreApplication::translate("Hint", "keep all five and score %1", "choice.stand_score")
                       : QCoreApplication::translate("frmReview", "you keep all five and score %1",
                                                     "review.you.stand_score"))
            .arg(line);
    }
    return (advice ? QCoreApplication::translate("Hint", "keep %1", "choice.keep")
                   : QCoreApplication::translate("frmReview", "you keep %1", "review.you.keep"))
        .arg(QString::fromStdString(keptFaces(dice, choice.hold)));
}

QString hintWords(const Hint& hint) {
    // A first-roll hint has no options, so it must return before options.front() is read. Every
    // other hint from hintAt has at least one choice.
    if (hint.kind == Hint::Kind::FirstRoll)
        return QCoreApplication::translate("Hint", "Hint: roll the dice. Expected final total %1.", "hint.first_roll")
            .arg(expectedNumber(hint.expected));
    const bool rollingOver = hint.kind == Hint::Kind::Line;
    QString text = QCoreApplication::translate("Hint", "Hint: %1 (marked): expected final total %2", "hint.best")
                       .arg(choiceWords(hint.dice, hint.options.front(), rollingOver, Wording::Advice),
                            expectedNumber(hint.expected));
    // These are the options after the best, each with its own expected total; with kHintChoices at
    // 3 there are at most two.
    QStringList next;
    for (std::size_t i = 1; i < hint.options.size(); ++i)
        next << QCoreApplication::translate("Hint", "%1: %2", "hint.next_item")
                    .arg(choiceWords(hint.dice, hint.options[i], rollingOver, Wording::Advice),
                         expectedNumber(hint.options[i].expected));
    // With a single choice the note stays on one line.
    if (!next.isEmpty())
        text += QCoreApplication::translate("Hint", "\nNext best: %1", "hint.next")
                    .arg(next.join(QCoreApplication::translate("Hint", "; ", "hint.next_sep")));
    return text;
}

} // namespace quintabble::coach
