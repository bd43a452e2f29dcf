#include "game/qt/scorecard_captions.h"

#include "coach/qt/coach_text.h"
#include "platform/qt/palette.h"

#include <QCoreApplication>

namespace quintabble {

// The captions of the scorecard rows; row 15's product name is set
// apart, in a larger face, by the screen itself.
const Caption kCaptions[28] = {
    {1, 120, 735, {kRowCaption[1], nullptr}, palette::kBlue},
    {2, 120, 735, {kRowCaption[2], nullptr}, palette::kBlue},
    {3, 120, 735, {kRowCaption[3], nullptr}, palette::kBlue},
    {4, 120, 735, {kRowCaption[4], nullptr}, palette::kBlue},
    {5, 120, 735, {kRowCaption[5], nullptr}, palette::kBlue},
    {6, 120, 735, {kRowCaption[6], nullptr}, palette::kBlue},
    {1, 1560, 1215, QT_TRANSLATE_NOOP3("frmGame", "Score only 1s", "game.note.only.1"), palette::kBlue},
    {2, 1560, 1215, QT_TRANSLATE_NOOP3("frmGame", "Score only 2s", "game.note.only.2"), palette::kBlue},
    {3, 1560, 1215, QT_TRANSLATE_NOOP3("frmGame", "Score only 3s", "game.note.only.3"), palette::kBlue},
    {4, 1560, 1215, QT_TRANSLATE_NOOP3("frmGame", "Score only 4s", "game.note.only.4"), palette::kBlue},
    {5, 1560, 1215, QT_TRANSLATE_NOOP3("frmGame", "Score only 5s", "game.note.only.5"), palette::kBlue},
    {6, 1560, 1215, QT_TRANSLATE_NOOP3("frmGame", "Score only 6s", "game.note.only.6"), palette::kBlue},
    {7, 120, 735, {kRowCaption[7], nullptr}, palette::kOrange},
    {8, 120, 1815, {kRowCaption[8], nullptr}, palette::kBlue},
    {9, 120, 3015, {kRowCaption[9], nullptr}, palette::kOrange},
    {10, 120, 2055, {kRowCaption[10], nullptr}, palette::kBlue},
    {11, 120, 2055, {kRowCaption[11], nullptr}, palette::kBlue},
    {12, 120, 1455, {kRowCaption[12], nullptr}, palette::kBlue},
    {12, 1920, 855, QT_TRANSLATE_NOOP3("frmGame", "Score 25", "game.note.score.25"), palette::kBlue},
    {13, 120, 1695, {kRowCaption[13], nullptr}, palette::kBlue},
    {13, 1920, 855, QT_TRANSLATE_NOOP3("frmGame", "Score 30", "game.note.score.30"), palette::kBlue},
    {14, 120, 1575, {kRowCaption[14], nullptr}, palette::kBlue},
    {14, 1920, 855, QT_TRANSLATE_NOOP3("frmGame", "Score 40", "game.note.score.40"), palette::kBlue},
    {15, 1920, 855, QT_TRANSLATE_NOOP3("frmGame", "Score 50", "game.note.score.50"), palette::kRed},
    {16, 120, 2055, {kRowCaption[16], nullptr}, palette::kBlue},
    {17, 120, 2655, {kRowCaption[17], nullptr}, palette::kOrange},
    {18, 120, 2655, {kRowCaption[18], nullptr}, palette::kOrange},
    {19, 120, 2655, {kRowCaption[19], nullptr}, palette::kOrange},
};

QString captionText(const Caption& caption) {
    // A row's own caption is the coach's name for its line; a note has a translation of its own.
    return caption.text.comment ? caption.text.in("frmGame") : rowCaption(caption.row);
}

QString rowCaption(int row) { return coach::rowCaptionText(row); }

QString rowNote(int row) {
    for (const Caption& c : kCaptions)
        if (c.row == row && c.left != 120) return captionText(c);
    return {};
}

QString youCaption() { return QCoreApplication::translate("frmGame", "YOU", "game.caption.you"); }

} // namespace quintabble
