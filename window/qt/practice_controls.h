#pragma once

// The practice's own controls: the method practised, the learner's actions
// with their keys, taking one back, and a new problem. What they do is the
// practice's (PracticeView).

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
    // Shown while practising, the actions only while they can be taken.
    void show(bool practising, bool acting, PracticeMethod method);

    QPushButton *textbookChoice, *programChoice;
    QPushButton *output, *push, *pop, *discard, *undo, *newProblem;

    std::vector<QPushButton *> actions() const { return {output, push, pop, discard, undo}; }
};
