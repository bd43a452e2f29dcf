#include "platform/qt/child_screen.h"

#include "platform/qt/palette.h"
#include "platform/qt/ui_units.h"

namespace quintabble {

ChildScreen::ChildScreen(QWidget* parent, Placement placement) : QWidget(parent), m_placement(placement) {
    if (placement == Placement::Home) setFixedSize(ui::px(ui::kScreenWidth), ui::px(ui::kScreenHeight));
    // The screen's own colours and font, whatever the desktop's: a dark palette or a large system
    // font changes nothing inside it.
    setPalette(palette::screenPalette());
    setFont(ui::sans(8.25));
    setAutoFillBackground(true);
}

void ChildScreen::takeFocus() {
    QWidget* target = focusTarget();
    if (!target || !target->isVisibleTo(this) || !target->isEnabled()) target = this;
    target->setFocus(Qt::OtherFocusReason);
}

void ChildScreen::closeScreen() {
    m_closing = true;
    emit closing();
    hide();
    deleteLater();
}

void ChildScreen::setCover(Cover cover) {
    m_cover = cover;
    // Shown before it is enabled, and enabled before anything beneath goes: the focus never
    // passes through a covered screen on its way. A screen wholly covered is hidden, which keeps
    // it from input; disabling it as well would only tell a screen reader of every one of its
    // controls, a flood in which the screen reader drops what matters.
    if (cover != Cover::Whole && isHidden()) show();
    if (cover != Cover::Whole) setEnabled(cover == Cover::None);
    if (cover == Cover::Whole && !isHidden()) hide();
}

ChildScreen* ChildScreen::restack(QWidget* clientArea) {
    // Children are kept in stacking order, the top one last.
    QList<ChildScreen*> screens;
    for (QObject* child : clientArea->children())
        if (auto* screen = qobject_cast<ChildScreen*>(child); screen && !screen->isClosing()) screens.prepend(screen);
    if (screens.isEmpty()) return nullptr;
    screens.front()->setCover(Cover::None);
    bool fullSizeAbove = screens.front()->placement() == Placement::Home;
    for (qsizetype i = 1; i < screens.size(); ++i) {
        screens[i]->setCover(fullSizeAbove ? Cover::Whole : Cover::Part);
        fullSizeAbove = fullSizeAbove || screens[i]->placement() == Placement::Home;
    }
    return screens.front();
}

} // namespace quintabble
