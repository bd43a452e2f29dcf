/*
 * Tags a widget with a role in a dynamic property, and one accessibility factory, installed on
 * first use, builds that widget's interface with the stored role.
 */
#include "platform/qt/accessible_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quintabble {

namespace {

constexpr const char* kRoleProperty = "quintabbleAccessibleRole";

QAccessibleInterface* roleFromProperty(const QString&, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    const QVariant role = object->property(kRoleProperty);
    // A widget never tagged gets nullptr, which leaves it to Qt's other factories and defaults.
    if (!role.isValid()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(roleFromProperty);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

} // namespace quintabble
