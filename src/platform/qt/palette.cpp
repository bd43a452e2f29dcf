/*
 * Builds the one QPalette every screen paints itself in, from a fixed table of roles and colours
 * in which only the window's colour comes from the caller. Button stays kScreenFace whatever
 * `background` is.
 */
#include "platform/qt/palette.h"

#include <utility>

namespace quintabble::palette {

QPalette screenPalette(const QColor& background) {
    // The greys step down from Light through Midlight, Mid and Dark to Shadow, the shades Qt
    // styles use for raised and sunken edges.
    const std::pair<QPalette::ColorRole, QColor> colours[] = {
        {QPalette::Window, background},
        {QPalette::WindowText, kBlack},
        {QPalette::Base, kWhite},
        {QPalette::AlternateBase, QColor(247, 247, 247)},
        {QPalette::ToolTipBase, QColor(255, 255, 220)},
        {QPalette::ToolTipText, kBlack},
        {QPalette::PlaceholderText, kGrey},
        {QPalette::Text, kBlack},
        {QPalette::Button, kScreenFace},
        {QPalette::ButtonText, kBlack},
        {QPalette::BrightText, kWhite},
        {QPalette::Light, kWhite},
        {QPalette::Midlight, QColor(202, 202, 202)},
        {QPalette::Mid, QColor(184, 184, 184)},
        {QPalette::Dark, QColor(159, 159, 159)},
        {QPalette::Shadow, QColor(118, 118, 118)},
        {QPalette::Highlight, kFocusBlue},
        {QPalette::HighlightedText, kWhite},
        {QPalette::Link, kBlue},
        {QPalette::LinkVisited, QColor(255, 0, 255)},
    };
    QPalette palette;
    for (const auto& [role, colour] : colours) palette.setColor(role, colour); // every colour group
    return palette;
}

} // namespace quintabble::palette
