#pragma once
// The size of the whole window, as the player chooses it on the Options screen: 100, 125, 150 or
// 200 %. Every screen, its fonts, its pictures, the menu and the message boxes grow together, as
// the toolkit scales a window for a high-density screen; the layout in twips stays as it is. The
// toolkit takes the scale when the program starts, so a new choice shows at the next start. It is
// kept in the settings store (section "Settings", key "Scale", the percentage as decimal text).

#include "platform/platform.h"

#include <array>

namespace quintabble {

inline constexpr std::array<int, 4> kWindowScales = {100, 125, 150, 200};
inline constexpr char kScaleKey[] = "Scale";

// The kept choice; 100 for anything that is not one of kWindowScales.
int savedWindowScale(SettingsStore& settings);
void saveWindowScale(SettingsStore& settings, int percent);

// Before the toolkit starts: the whole program at `percent` of its size, on top of any scale
// the desktop asks for (QT_SCALE_FACTOR).
void applyWindowScale(int percent);

} // namespace quintabble
