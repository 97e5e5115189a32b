#pragma once

// A push button that a screen reader meets as what it stands for, not as
// the check box Qt makes of a checkable button: a tab of the learning
// window, or one choice of a group (a radio button). Checked, it is the
// tab open or the choice made.

#include <QAccessible>
#include <QPushButton>

class RoleButton : public QPushButton {
    Q_OBJECT

public:
    RoleButton(const QString &text, QAccessible::Role role, QWidget *parent);

    QAccessible::Role accessibleRole() const { return role; }

private:
    QAccessible::Role role;
};
