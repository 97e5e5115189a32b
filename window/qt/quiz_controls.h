#pragma once

// The walk's window's own controls for the quiz: its tab, the set's name,
// the question, the four options, the grade, the next question and the
// result's copy. Placed by the walk; what they do is the walk's.

#include "window/quiz/quiz_session.h"
#include "window/walk_layout.h"

#include <QFont>
#include <QRect>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

struct QuizControls {
    explicit QuizControls(QWidget *walk);

    void layOut(const std::function<QRect(const layout::Rect &)> &place, const QFont &font);
    // The tab always, checked while quizzing; the rest only then, the
    // options while there is a question.
    void show(bool quizzing, const QuizShown *shown);

    QPushButton *quizTab;
    QLabel *setName, *question, *note;
    std::array<QPushButton *, quizOptionCount> options;
    QPushButton *next, *copyResult;

    std::vector<QWidget *> parts() const;
};
