#pragma once

// The learning window's quiz: the question over both columns, the four
// options under it, the grade under them. Each key and button goes to
// QuizSession, and what it answers is drawn and said. A question on a
// made-up problem has Form1 convert it first, as 换一题 does; Z opens the
// walk on the question's text where the chosen mistake shows.

#include "window/qt/placed_tab.h"
#include "window/quiz/quiz_session.h"

#include <QObject>

#include <memory>
#include <vector>

class Announcer;
class QWidget;
struct QuizControls;
struct StepStage;

class QuizView : public QObject, public PlacedTab {
    Q_OBJECT

public:
    QuizView(QWidget *window, StepStage &stage, Announcer &announcer, LearningFrame &frame);
    ~QuizView() override;

    const QuizSession &session() const { return quiz; }
    // The options, 下一题 and 复制成绩, in the window's tab order.
    std::vector<QWidget *> controlsInOrder() const;

    bool opensBy(char16_t key) const override;
    void enter(std::u16string_view text) override;
    void leave() override;
    void converted(std::u16string_view text) override;
    // → goes on to the next question; the walk's other moves do nothing
    // here.
    void move(WalkMove how) override;
    bool keyPressed(char16_t key, bool control) override;
    void layOut(const Placer &place, const QFont &font, const QFont &bold) override;

private:
    void route(QuizKey key);
    void show(const QuizShown &shown);

    StepStage &stage;
    Announcer &announcer;
    LearningFrame &frame;
    std::unique_ptr<QuizControls> controls;
    QuizSession quiz;
};
