#pragma once

// The quiz's own controls: the box 题组 with the set's number, the
// question, the four options, the grade, the next question, the result's
// copy and the set's on paper, in a table in the order of the quiz's
// screen. What they do is the quiz's (QuizView).

#include "words/quiz/quiz_screen.h"
#include "words/walk_layout.h"

#include <QFont>
#include <QRect>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct QuizControls {
    QuizControls(QWidget *walk, QLabel *position);

    void layOut(const std::function<QRect(const layout::Rect &)> &place, const QFont &font);
    // The screen applied, each option in the font of its mark's look
    // (quizOptionLook).
    void apply(const QuizScreen &screen);
    std::optional<QuizScreenControl> focused() const;

    QLabel *setCaption;
    QLineEdit *setBox;
    QLabel *question, *note;
    std::array<QPushButton *, quizOptionCount> options;
    QPushButton *next, *copyResult, *copySheet;

    // The screen's controls, the stage's position among them; the page's
    // 复制链接 none.
    std::array<QWidget *, QuizScreen::size> table{};

private:
    void applyLooks();
    QFont optionFont;
    std::array<ControlMark, quizOptionCount> marks{};
};
