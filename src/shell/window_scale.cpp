/*
 * Reads and writes the player's window scale in the settings store, and before the toolkit starts
 * multiplies any desktop scale factor by it.
 */
#include "shell/window_scale.h"

#include "shell/product.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <string>

namespace quintabble {

int savedWindowScale(SettingsStore& settings) {
    // Text that is not exactly one of the listed scales, such as "110" or " 125", falls back to
    // 100.
    const std::string text = settings.get(kProductName, "Settings", kScaleKey, "100");
    for (int percent : kWindowScales)
        if (text == std::to_string(percent)) return percent;
    return 100;
}

void saveWindowScale(SettingsStore& settings, int percent) {
    settings.set(kProductName, "Settings", kScaleKey, std::to_string(percent));
}

void applyWindowScale(int percent) {
    if (percent == 100) return;
    bool ok = false;
    double desktop = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || desktop <= 0) desktop = 1.0;
    // For example, a desktop QT_SCALE_FACTOR of 1.5 at 200 % becomes 3; an unset or unreadable
    // factor counts as 1.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(desktop * percent / 100.0));
}

} // namespace quintabble
