#pragma once
// The program's own artwork outside the game screen: the logo of the title screen (five black
// dice, each showing five white pips, set out like the five pips of a die on a light green
// ground), the program icon with the same motif, and the small die faces of the instructions.
// Everything is drawn here with QPainter, straight into device pixels, so the pictures are crisp
// at any device pixel ratio; the small icon sizes are fitted to whole pixels, with fewer dice.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace quintabble {

// The logo is 128 x 128 device-independent pixels.
constexpr int kLogoSize = 128;
// The icon sizes the program draws for the desktop's icon theme.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The sizes the window offers the window manager for its title bar, task bar and window list
// (the window system is handed every offered size when the window is made); a desktop that shows
// a larger icon takes it from the theme.
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};

enum class LogoGround {
    Square,  // fills the whole picture: the title screen's logo
    Rounded, // a rounded square on a transparent ground: the program icon at every size; at 16
             // and 24 pixels it holds one and three larger dice instead of five
};

// The logo motif in a square of `pixels` device pixels.
QImage logoImage(int pixels, LogoGround ground = LogoGround::Square);

// The title screen's logo at the given device pixel ratio.
QPixmap logoPixmap(qreal devicePixelRatio);

// The program icon: the logo motif on a rounded ground, drawn at whatever size is asked for,
// offering kWindowIconSizes.
QIcon programIcon();
// The picture of one icon size, as the desktop's icon theme holds it.
QImage programIconImage(int pixels);

// One die face (1..6) of the instructions: a white die with black pips, `size` device-independent
// pixels square, drawn for the given device pixel ratio.
QImage dieFaceImage(int face, int size, qreal devicePixelRatio);

} // namespace quintabble
