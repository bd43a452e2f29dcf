#pragma once
// The Options screen: where the user switches the sound effects off and on, chooses the game's
// pace and the size of the whole window. Each choice is a group of its own, side by side beneath
// the title; a choice takes effect with the click, on the button or on its caption, but the size,
// kept in the settings at once, shows when the program next starts (a note says so). "OK" (also
// Enter and Escape) closes the screen.

#include "platform/program_state.h"
#include "platform/qt/child_screen.h"

#include <QGroupBox>

#include <array>

class QPushButton;
class QRadioButton;

namespace quintabble {

class SettingsStore;
class Sound;

// A group of choices on the Options screen: a heading and a column of option buttons, exactly one
// of them selected. A click on a button's caption selects it as a click on the button does.
class OptionGroup final : public QGroupBox {
    Q_OBJECT
public:
    // `column` 0, 1 or 2: the groups stand side by side beneath the title.
    OptionGroup(QWidget* parent, const QString& heading, int column);
    QRadioButton* add(const QString& caption, const QColor& color, const QString& objectName);

    // Where the groups stand, in twips: the first column's left edge, each column's width and
    // the gap between them, and the top and height they share.
    static constexpr int kLeft = 240, kWidth = 2880, kGap = 120, kTop = 1560, kHeight = 3000;

private:
    int m_count = 0;
};

// The pace the settings keep (group "Settings", key "Pace"); normal when none or unknown.
Pace savedPace(SettingsStore& settings);

class frmOptions final : public ChildScreen {
    Q_OBJECT
public:
    // `runningScale`: the size (in %) the window has in this run.
    frmOptions(QWidget* parent, Sound& sound, ProgramState& program, SettingsStore& settings, int runningScale);

    // Puts the focus on "OK".
    void opened() override;
    QWidget* focusTarget() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildSound();
    void buildPace();
    void buildSizeChoice();

    Sound& m_sound;
    ProgramState& m_program;
    SettingsStore& m_settings;
    int m_runningScale;
    // Index 0 is "Sounds Off", index 1 "Sounds On".
    std::array<QRadioButton*, 2> Option1;
    // The three paces, in the order of Pace.
    std::array<QRadioButton*, 3> m_pace;
    QPushButton* cmdOK;
};

} // namespace quintabble
