#pragma once
// The instructions screen: the rules of the game in a scrollable document, opened at its start,
// and a "Return" button that closes the screen. The button takes Enter only while it has the
// focus; Escape does nothing here.

#include "platform/qt/child_screen.h"

class QPushButton;
class QTextBrowser;

namespace quintabble {

class frmHelp final : public ChildScreen {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent);

    // Shows the document from its start and puts the focus on "Return".
    void opened() override;
    QWidget* focusTarget() const override;

    QTextBrowser* viewer() const { return m_viewer; }

private:
    QTextBrowser* m_viewer;
    QPushButton* cmdReturn;
};

} // namespace quintabble
