#pragma once

// The walk through the last conversion's steps, in a window of its own that
// belongs to Form1: the text with the character read marked, this
// program's operator stack, rule and output beside the textbook method's,
// the note where the methods part or the message's reason arises, and a
// timeline with buttons to move; past the conversion's last step, both
// postfix forms read back, each beside its operand stack. What it shows comes from StepWalk; it only
// draws the step it is on and routes keys, buttons, the timeline and the
// play timer to it. Every move is said through Form1's announcer. Its
// other tabs are the practice (PracticeSession): the learner's own column in
// this program's column's place, the actions in the textbook's, each key and
// button routed to the session and each outcome drawn and said; and the
// quiz (QuizSession): a question, four options and the grade, drawn and
// said the same way.

#include "window/practice/practice_session.h"
#include "window/quiz/quiz_session.h"
#include "window/walk/step_walk.h"
#include "window/walk_layout.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class Announcer;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class StackDrawing;
class WalkColumn;
struct PracticeControls;
struct QuizControls;

class StepWalkView : public QWidget {
    Q_OBJECT

public:
    // A window owned by `owner`, with no taskbar entry, closed with it.
    StepWalkView(QWidget *owner, Announcer *announcer);
    ~StepWalkView() override;

    // Shows the walk through `converted` at step 1, with the focus in it.
    void open(std::u16string_view converted);
    // Walks `converted` from step 1, the focus left where it is.
    void walk(std::u16string_view converted);
    void moveTo(std::size_t number);
    std::size_t current() const { return cursor.current(); }
    bool playing() const { return cursor.playing(); }
    void setPlayInterval(int milliseconds);

    // Shows the practice of `converted` at its first step, with the focus in
    // it; a later walk() restarts it on the new text.
    void practise(std::u16string_view converted);
    bool practising() const { return inPractice; }
    const PracticeSession &practice() const { return session; }

    // Shows the quiz, a new set (of the number given, else a drawn one)
    // whose first question is on `converted` where it can be; a later
    // walk() asks about the new text unless it is the question's own.
    void quiz(std::u16string_view converted, std::optional<std::uint32_t> set = std::nullopt);
    bool quizzing() const { return inQuiz; }
    const QuizSession &quizzes() const { return quizSession; }

signals:
    // The walk was closed; the owner takes the focus back.
    void closed();
    // 换一题, or a quiz's made-up problem: the owner converts the text as if
    // typed, then walks it.
    void newProblemWanted(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void followMove(bool moved);
    // → and the next button: the quiz's next question, the practice's next
    // step, or the walk's.
    void goOn();
    void show(const WalkStep &step);
    void place();
    void layOut();
    int scaled(int twips) const;
    QRect placed(const layout::Rect &r) const;
    void placeMarks();
    // The practice (step_walk_practice.cpp).
    void connectPractice();
    void showMode(bool practice);
    void showPractice(const PracticeShown &shown);
    void routePractice(PracticeKey key);
    // The quiz (step_walk_quiz.cpp).
    void connectQuiz();
    void showQuizMode();
    void showQuiz(const QuizShown &shown);
    void routeQuiz(QuizKey key);
    bool walking() const { return !inPractice && !inQuiz; }

    Announcer *announcer;
    double scale = 1; // how much larger than its default size the walk is drawn
    QPoint origin;    // where its layout's top-left corner is drawn
    std::unique_ptr<StepWalk> model;
    WalkCursor cursor;
    QLabel *before;
    QLabel *read;
    QLabel *after;
    std::unique_ptr<WalkColumn> program;
    std::unique_ptr<WalkColumn> textbook;
    QLabel *note;
    QSlider *timeline;
    QPushButton *previous;
    QPushButton *playButton;
    QPushButton *next;
    QLabel *position;
    QPushButton *closeButton;
    QLabel *partingMark;
    QLabel *readingMark;
    QTimer *player;
    std::unique_ptr<PracticeControls> practiceControls;
    PracticeSession session;
    bool inPractice = false;
    std::unique_ptr<QuizControls> quizControls;
    QuizSession quizSession;
    bool inQuiz = false;
    std::u16string walked; // the text the walk and the practice are of
};
