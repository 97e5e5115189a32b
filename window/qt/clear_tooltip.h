#pragma once

// A control's tooltip opened where it stands in the way of nothing the
// learner uses: Qt shows it as usual, and it is then moved to the place
// the rule below the windows gives, clear of the widgets kept clear (those
// hidden left out), never over the widget under the pointer or the one
// with the focus. A click on it goes through to what lies under it.

#include <QList>
#include <QPointer>
#include <QWidget>

class QHelpEvent;

class ClearTooltip {
public:
    void keepClearOf(QWidget *widget) { keptClear.append(widget); }
    // Shows control's tooltip for the help event, as Qt would, and moves it.
    void show(const QHelpEvent &event, QWidget *control) const;

private:
    QList<QPointer<QWidget>> keptClear;
};
