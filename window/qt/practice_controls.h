#pragma once

// The practice's own controls: what is practised (converting by either
// method, or reading the form back), the learner's actions with their keys,
// taking one back, and a new problem; reading back, 入栈, the box 结果 and
// 计算 under a heading that names the form. What they do is the practice's
// (PracticeView).

#include "words/practice/practice.h"
#include "words/walk_layout.h"

#include <QFont>
#include <QRect>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct PracticeControls {
    explicit PracticeControls(QWidget *walk);

    void layOut(const std::function<QRect(const layout::Rect &)> &place, const QFont &font);
    // Shown while practising, the actions only while they can be taken:
    // the conversion's, or reading back the reading's.
    void show(bool practising, bool acting, bool reading, PracticeMethod method);

    QWidget *choices; // the three choices' group
    QPushButton *textbookChoice, *programChoice, *readingChoice;
    QPushButton *output, *push, *pop, *discard, *undo, *newProblem;
    QLabel *readingHeading, *resultCaption;
    QPushButton *readPush;
    QLineEdit *result;
    QPushButton *compute;

    std::vector<QPushButton *> actions() const { return {output, push, pop, discard, undo}; }
    std::vector<QWidget *> readingActions() const;
};
