#pragma once
// The role a screen reader announces a plain widget of the program's own by (the dice as a group,
// a chart). Qt gives every plain widget the role "client"; this gives it another, for its whole
// life. Set it before anything asks the widget's accessible interface: in its constructor.

#include <QAccessible>

class QWidget;

namespace quintabble {

void setAccessibleRole(QWidget* widget, QAccessible::Role role);

} // namespace quintabble
