#pragma once
// The About box: a small light cyan box with the icon, the product name, the version, the
// company and the licence, framed by teal lines inside a fixed dialog border, and closed by "OK" (also Enter and
// Escape). The main window places it 2265 x 1680 twips from the home corner (Placement::AboutBox).

#include "platform/qt/child_screen.h"

class QLabel;
class QPushButton;

namespace quintabble {

class frmAbout final : public ChildScreen {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent);

    // The width of the fixed dialog border around the box's 4860 x 2640 twips, in pixels.
    static constexpr int kBorder = 3;

    // Puts the focus on "OK".
    void opened() override;
    QWidget* focusTarget() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblLicence;
    QPushButton* cmdOK;
};

} // namespace quintabble
