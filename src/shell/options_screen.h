#pragma once
// The Options screen: the one place where the user switches the sound effects off and on, and
// chooses the size of the whole window. The sound takes effect with the click; the size is kept
// in the settings at once and shows when the program next starts (a note says so). "OK" (also
// Enter and Escape) closes the screen.

#include "platform/child_screen.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace quintabble {

class Sound;
class SettingsStore;

class frmOptions final : public ChildScreen {
    Q_OBJECT
public:
    // `runningScale`: the size (in %) the window has in this run.
    frmOptions(QWidget* parent, Sound& sound, SettingsStore& settings, int runningScale);

    // Puts the focus on "OK".
    void opened() override;
    QWidget* focusTarget() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildSizeChoice();

    Sound& m_sound;
    SettingsStore& m_settings;
    int m_runningScale;
    // Index 0 is "Sounds Off", index 1 "Sounds On".
    std::array<QRadioButton*, 2> Option1;
    QPushButton* cmdOK;
};

} // namespace quintabble
