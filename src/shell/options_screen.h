#pragma once
// The Options screen: the one place where the user switches the sound effects off and on. The
// choice takes effect with the click; "OK" (also Enter and Escape) closes the screen.

#include "platform/child_screen.h"

#include <array>

class QPushButton;
class QRadioButton;

namespace quintabble {

class Sound;

class frmOptions final : public ChildScreen {
    Q_OBJECT
public:
    frmOptions(QWidget* parent, Sound& sound);

    // Puts the focus on "OK".
    void opened() override;
    QWidget* focusTarget() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Sound& m_sound;
    // Index 0 is "Sounds Off", index 1 "Sounds On".
    std::array<QRadioButton*, 2> Option1;
    QPushButton* cmdOK;
};

} // namespace quintabble
