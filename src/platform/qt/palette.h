#pragma once
// Every colour the screens show, in one place: each screen, the artwork and the rich-text
// instructions read them from here. The screens paint themselves in these colours whatever the
// desktop's palette is.

#include <QColor>
#include <QPalette>

namespace quintabble::palette {

// The game screen's face, and the ground the dice, the cup and the arrows are drawn on.
inline const QColor kGameFace{212, 208, 200};
// The light grey of the screens that set no colour of their own, and of every button.
inline const QColor kScreenFace{239, 239, 239};

inline const QColor kBlack{0, 0, 0};
inline const QColor kWhite{255, 255, 255};
// Titles and the product's name; the game's messages.
inline const QColor kRed{255, 0, 0};
// The totals of the scorecard and the high-score table's headings.
inline const QColor kOrange{255, 128, 0};
// The scorecard's lines and their rules; the Support screen's links.
inline const QColor kBlue{0, 0, 255};
// The scorecard's section headings and the game's prompts.
inline const QColor kPurple{192, 0, 192};
// A new high score, the Support screen's heading, "Sounds On".
inline const QColor kGreen{0, 192, 0};

// The About box: its light cyan inside, the teal lines, the grey of its etched separator and the
// silver of its raised frame.
inline const QColor kLightCyan{192, 255, 255};
inline const QColor kTeal{0, 192, 192};
inline const QColor kGrey{128, 128, 128};
inline const QColor kSilver{192, 192, 192};

// The instructions' headings and examples.
inline const QColor kDarkGreen{0, 128, 0};
inline const QColor kPlum{153, 51, 102};
inline const QColor kBrown{153, 51, 0};

// The coach: the frame of a hint's marks and the pale yellow of its note; the chart's grid.
inline const QColor kHintGreen{0, 150, 0};
inline const QColor kHintNote{255, 255, 225};
inline const QColor kGridGrey{220, 220, 220};

// The frame the program draws itself around what has the keyboard focus (the dice, the review's
// texts and chart): the screens' highlight colour, which the buttons' focus frames are drawn in.
inline const QColor kFocusBlue{48, 140, 198};

// The colours every screen paints itself in: black text on `background`, light grey buttons,
// white text boxes (the look of a light desktop). The same in every colour group, so a screen that
// the About box keeps disabled looks as it did.
QPalette screenPalette(const QColor& background = kScreenFace);

} // namespace quintabble::palette
