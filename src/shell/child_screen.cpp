/*
 * Base of the child screens: a Home screen gets the fixed screen size, and closing emits `closing`
 * first, then hides and deletes later.
 */
#include "shell/child_screen.h"

#include "platform/ui_units.h"

namespace quintabble {

ChildScreen::ChildScreen(QWidget* parent, Placement placement) : QWidget(parent), m_placement(placement) {
    if (placement == Placement::Home) setFixedSize(ui::px(ui::kScreenWidth), ui::px(ui::kScreenHeight));
    setAutoFillBackground(true);
}

void ChildScreen::closeScreen() {
    emit closing();
    hide();
    // Deletion waits for the event loop, so a screen closed from its own handler is not deleted
    // under it.
    deleteLater();
}

} // namespace quintabble
