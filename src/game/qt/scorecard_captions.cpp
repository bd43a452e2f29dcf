#include "game/qt/scorecard_captions.h"

#include "platform/qt/palette.h"

namespace quintabble {

// The captions of the scorecard rows; row 15's product name is set
// apart, in a larger face, by the screen itself.
const Caption kCaptions[28] = {
    {1, 120, 735, kRowCaption[1], palette::kBlue},      {2, 120, 735, kRowCaption[2], palette::kBlue},
    {3, 120, 735, kRowCaption[3], palette::kBlue},      {4, 120, 735, kRowCaption[4], palette::kBlue},
    {5, 120, 735, kRowCaption[5], palette::kBlue},      {6, 120, 735, kRowCaption[6], palette::kBlue},
    {1, 1560, 1215, "Score only 1s", palette::kBlue},   {2, 1560, 1215, "Score only 2s", palette::kBlue},
    {3, 1560, 1215, "Score only 3s", palette::kBlue},   {4, 1560, 1215, "Score only 4s", palette::kBlue},
    {5, 1560, 1215, "Score only 5s", palette::kBlue},   {6, 1560, 1215, "Score only 6s", palette::kBlue},
    {7, 120, 735, kRowCaption[7], palette::kOrange},    {8, 120, 1815, kRowCaption[8], palette::kBlue},
    {9, 120, 3015, kRowCaption[9], palette::kOrange},   {10, 120, 2055, kRowCaption[10], palette::kBlue},
    {11, 120, 2055, kRowCaption[11], palette::kBlue},   {12, 120, 1455, kRowCaption[12], palette::kBlue},
    {12, 1920, 855, "Score 25", palette::kBlue},        {13, 120, 1695, kRowCaption[13], palette::kBlue},
    {13, 1920, 855, "Score 30", palette::kBlue},        {14, 120, 1575, kRowCaption[14], palette::kBlue},
    {14, 1920, 855, "Score 40", palette::kBlue},        {15, 1920, 855, "Score 50", palette::kRed},
    {16, 120, 2055, kRowCaption[16], palette::kBlue},   {17, 120, 2655, kRowCaption[17], palette::kOrange},
    {18, 120, 2655, kRowCaption[18], palette::kOrange}, {19, 120, 2655, kRowCaption[19], palette::kOrange},
};

QString rowCaption(int row) { return QString::fromLatin1(kRowCaption[row]); }

QString rowNote(int row) {
    for (const Caption& c : kCaptions)
        if (c.row == row && c.left != 120) return QString::fromLatin1(c.text);
    return {};
}

} // namespace quintabble
