#pragma once

// The learning window's quiz: the question over both columns, the four
// options under it, the grade under them. Each key and button goes to
// QuizSession, and what it answers is drawn and said. A question on a
// made-up problem has Form1 convert it first, as 换一题 does; Z opens the
// walk on the question's text where the chosen mistake shows.

#include "window/qt/placed_tab.h"
#include "words/tabs/quiz_tab.h"

#include <QObject>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Announcer;
class QWidget;
struct QuizControls;
struct StepStage;

class QuizView : public QObject, public QuizTab<PlacedTab> {
    Q_OBJECT

public:
    QuizView(QWidget *window, StepStage &stage, Announcer &announcer, LearningFrame &frame);
    ~QuizView() override;

    // The options, 下一题, 复制成绩 and 复制试卷, in the window's tab order.
    std::vector<QWidget *> controlsInOrder() const;

    void leave() override;
    void layOut(const Placer &place, const QFont &font, const QFont &bold) override;

private:
    void present() override;
    void paint(const QuizScreen &screen) override;
    void say(std::u16string_view announcement) override;
    void copySheet() override;
    std::optional<QuizScreenControl> focusedControl() const override;
    static void copy(std::u16string_view plainText, const std::string &html);

    StepStage &stage;
    Announcer &announcer;
    std::unique_ptr<QuizControls> controls;
};
