#pragma once

// A push button that a screen reader meets as what it stands for, not as
// the check box Qt makes of a checkable button: a tab of the learning
// window, or one choice of a group (a radio button). Checked, it is the
// tab open or the choice made. The group is a ChoiceGroup, a plain widget
// that holds the choices and that a screen reader meets as a named group.

#include <QAccessible>
#include <QPushButton>
#include <QWidget>

class RoleButton : public QPushButton {
    Q_OBJECT

public:
    RoleButton(const QString &text, QAccessible::Role role, QWidget *parent);

    QAccessible::Role accessibleRole() const { return role; }

private:
    QAccessible::Role role;
};

class ChoiceGroup : public QWidget {
    Q_OBJECT

public:
    ChoiceGroup(const QString &name, QWidget *parent);
};
