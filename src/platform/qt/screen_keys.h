#pragma once
// A screen's "OK" or "Return" button that is both its default and its cancel button: Enter and
// Escape press it wherever the focus is on that screen. (A push button that has the focus takes
// Enter itself, so the keys never press two buttons.) Called from the screen's keyPressEvent;
// false for every other key.

#include <QAbstractButton>
#include <QKeyEvent>

namespace quintabble {

inline bool pressOnEnterOrEscape(QKeyEvent* event, QAbstractButton* button) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (!plain || (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)) return false;
    event->accept();
    button->click();
    return true;
}

} // namespace quintabble
