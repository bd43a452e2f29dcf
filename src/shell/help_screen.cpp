/*
 * Builds the instructions screen: a viewer filled by writeInstructions at the widget's device
 * pixel ratio, above a Return button wired to closeScreen. opened() rewinds the viewer and focuses
 * Return each time the main window shows the screen.
 */
#include "shell/help_screen.h"

#include "platform/qt/ui_units.h"
#include "shell/instructions_document.h"
#include "shell/instructions_viewer.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

namespace quintabble {

using ui::rectTw;

frmHelp::frmHelp(QWidget* parent) : ChildScreen(parent) {
    setObjectName("frmHelp");
    setAccessibleName(QCoreApplication::translate("frmHelp", "Instructions", "help.a.screen"));

    m_viewer = new InstructionsViewer(this);
    m_viewer->setObjectName("rtfInstructions");
    m_viewer->setAccessibleName(QCoreApplication::translate("frmHelp", "Instructions for Quintabble", "help.a.viewer"));
    m_viewer->setGeometry(rectTw(0, 0, 9495, 5610));
    // With links not opened, activating a link in the document does not make the browser navigate
    // away from the instructions.
    m_viewer->setOpenLinks(false);
    // The die pictures are drawn for the pixel ratio the screen has while it is being built.
    writeInstructions(*m_viewer->document(), devicePixelRatioF());

    cmdReturn = new QPushButton(QCoreApplication::translate("frmHelp", "Return", "help.return"), this);
    cmdReturn->setObjectName("cmdReturn");
    cmdReturn->setGeometry(rectTw(3990, 5640, 1500, 405));
    // Lets Enter press the button while it has the focus.
    cmdReturn->setAutoDefault(true);
    connect(cmdReturn, &QPushButton::clicked, this, &ChildScreen::closeScreen);
}

void frmHelp::opened() {
    // The caret and the scroll bar are both reset, so the keyboard caret and the view each start
    // at the top.
    m_viewer->moveCursor(QTextCursor::Start);
    m_viewer->verticalScrollBar()->setValue(0);
    cmdReturn->setFocus();
}

QWidget* frmHelp::focusTarget() const { return cmdReturn; }

} // namespace quintabble
