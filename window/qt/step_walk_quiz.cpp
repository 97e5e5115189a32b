// The walk's third tab: the quiz. The question over both columns, the four
// options under it, the grade under them; each key and button goes to the
// session, and what it answers is drawn and said. A question on a made-up
// problem has the owner convert it first, as 换一题 does.

#include "window/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/practice_controls.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_controls.h"
#include "window/qt/step_walk_view.h"
#include "window/qt/walk_column.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <initializer_list>

void StepWalkView::connectQuiz()
{
    QuizControls &c = *quizControls;
    for (std::size_t i = 0; i < c.options.size(); ++i)
        connect(c.options[i], &QPushButton::clicked, this, [this, i] {
            routeQuiz(static_cast<QuizKey>(static_cast<int>(QuizKey::Option1) + static_cast<int>(i)));
        });
    connect(c.next, &QPushButton::clicked, this, [this] { routeQuiz(QuizKey::Next); });
    connect(c.quizTab, &QPushButton::clicked, this, [this] { routeQuiz(QuizKey::Quiz); });
    connect(c.copyResult, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(fromView(quizSession.resultLine()));
        announcer->announce(fromView(captions::copiedResult));
    });
}

void StepWalkView::quiz(std::u16string_view converted, std::optional<std::uint32_t> set)
{
    showQuizMode();
    walked = converted;
    if (!isVisible()) {
        place();
        QWidget::show();
    }
    raise();
    activateWindow();
    quizControls->options[0]->setFocus();
    showQuiz(quizSession.start(converted, set));
}

// Everything of the walk and the practice gives way to the quiz's
// controls; the tabs, the position and the close button stay.
void StepWalkView::showQuizMode()
{
    inPractice = false;
    inQuiz = true;
    cursor.pause();
    followMove(false);
    for (QWidget *w : std::initializer_list<QWidget *>{before, read, after, note, timeline, previous, playButton, next,
                                                       partingMark, readingMark})
        w->hide();
    program->setShown(false);
    textbook->setShown(false);
    practiceControls->show(false, false, session.method());
    practiceControls->walkTab->setChecked(false);
    quizControls->show(true, &quizSession.shown());
}

void StepWalkView::routeQuiz(QuizKey key)
{
    switch (key) {
    case QuizKey::None: return;
    case QuizKey::Walk:
        // The walk opens on the question's text at the step where the
        // chosen mistake shows.
        if (!walked.empty()) {
            const std::size_t step = quizSession.shown().walkStep;
            open(walked);
            moveTo(step);
        }
        return;
    case QuizKey::Practise: practise(walked); return;
    case QuizKey::Quiz:
        if (!inQuiz)
            quiz(walked);
        else
            quizControls->quizTab->setChecked(true);
        return;
    default: break;
    }
    if (inQuiz)
        if (const std::optional<QuizShown> shown = quizSession.answer(key))
            showQuiz(*shown);
}

void StepWalkView::showQuiz(const QuizShown &shown)
{
    // The options hide at the set's end: the focus goes to 下一题 first.
    QWidget *focused = focusWidget();
    for (QPushButton *o : quizControls->options)
        if (shown.finished && focused == o)
            quizControls->next->setFocus();
    quizControls->show(true, &shown);
    position->setText(fromView(shown.position));
    announcer->announce(fromView(shown.announcement));
    // A made-up problem is converted as if typed, then asked about.
    if (!shown.problem.empty())
        emit newProblemWanted(fromView(shown.problem));
}
