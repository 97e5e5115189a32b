#pragma once

// The walk's window's own controls for practising: the tabs that switch
// between walking and practising, the method practised, the learner's
// actions with their keys, taking one back, and a new problem. Placed by
// the walk; what they do is the walk's.

#include "window/practice/practice.h"
#include "window/walk_layout.h"

#include <QFont>
#include <QRect>

#include <functional>
#include <vector>

class QPushButton;
class QWidget;

struct PracticeControls {
    explicit PracticeControls(QWidget *walk);

    void layOut(const std::function<QRect(const layout::Rect &)> &place, const QFont &font);
    // As the mode stands: the tabs always; the rest while practising, the
    // actions only while they can be taken.
    void show(bool practising, bool acting, PracticeMethod method);

    QPushButton *walkTab, *practiceTab;
    QPushButton *textbookChoice, *programChoice;
    QPushButton *output, *push, *pop, *discard, *undo, *newProblem;

    std::vector<QPushButton *> actions() const { return {output, push, pop, discard, undo}; }
};
