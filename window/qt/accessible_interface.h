#pragma once

// A widget whose accessible interface comes from a factory of its own.

#include <QAccessible>
#include <QWidget>

// While the QWidget part of `widget` was being built, Qt may already have
// made an ordinary interface for it: drop that one unless it has the
// `role` wanted, so that the next query asks the factories.
inline void askFactoriesAgain(QWidget *widget, QAccessible::Role role)
{
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != role) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        QAccessible::queryAccessibleInterface(widget);
    }
}
