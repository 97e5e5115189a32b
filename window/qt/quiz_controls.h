#pragma once

// The quiz's own controls: the box 题组 with the set's number, the
// question, the four options, the grade, the next question and the
// result's copy. What they do is the quiz's (QuizView).

#include "words/quiz/quiz_session.h"
#include "words/walk_layout.h"

#include <QFont>
#include <QRect>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct QuizControls {
    explicit QuizControls(QWidget *walk);

    void layOut(const std::function<QRect(const layout::Rect &)> &place, const QFont &font);
    // Shown while quizzing, the options while there is a question.
    void show(bool quizzing, const QuizShown *shown);

    QLabel *setCaption;
    QLineEdit *setBox;
    QLabel *question, *note;
    std::array<QPushButton *, quizOptionCount> options;
    QPushButton *next, *copyResult;

    std::vector<QWidget *> parts() const;

private:
    // The window's font, bold or struck through as each option's mark
    // looks (quizOptionLook).
    void applyLooks();
    QFont optionFont;
    std::array<QuizMark, quizOptionCount> marks{};
};
