#include "window/qt/quiz_view.h"

#include "window/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_controls.h"
#include "window/qt/step_stage.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>

#include <random>

QuizView::QuizView(QWidget *window, StepStage &shared, Announcer &voice, LearningFrame &owner)
    : stage(shared), announcer(voice), frame(owner), controls(std::make_unique<QuizControls>(window)),
      quiz(std::random_device{}())
{
    for (std::size_t i = 0; i < controls->options.size(); ++i)
        connect(controls->options[i], &QPushButton::clicked, this,
                [this, i] { route(static_cast<QuizKey>(static_cast<int>(QuizKey::Option1) + static_cast<int>(i))); });
    connect(controls->next, &QPushButton::clicked, this, [this] { route(QuizKey::Next); });
    connect(controls->copyResult, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(fromView(quiz.resultLine()));
        announcer.announce(fromView(captions::copiedResult));
    });
}

QuizView::~QuizView() = default;

std::vector<QWidget *> QuizView::controlsInOrder() const
{
    std::vector<QWidget *> all(controls->options.begin(), controls->options.end());
    all.push_back(controls->next);
    all.push_back(controls->copyResult);
    return all;
}

bool QuizView::opensBy(char16_t key) const
{
    return quizKey(key) == QuizKey::Quiz;
}

// Everything of the walk and the practice gives way to the quiz's
// controls; the tabs, the position and the close button stay.
void QuizView::enter(std::u16string_view text)
{
    stage.setShown(false);
    controls->show(true, &quiz.shown());
    frame.showBeside();
    frame.activate();
    controls->options[0]->setFocus();
    show(quiz.start(text));
}

void QuizView::leave()
{
    controls->show(false, nullptr);
}

void QuizView::converted(std::u16string_view text)
{
    show(quiz.converted(text));
}

void QuizView::move(WalkMove how)
{
    if (how == WalkMove::Next)
        route(QuizKey::Next);
}

// Here the tabs' letters are the quiz's: Z opens the walk on the question's
// text at the step where the chosen mistake shows.
bool QuizView::keyPressed(char16_t key, bool control)
{
    const QuizKey asked = control ? QuizKey::None : quizKey(key);
    if (const std::optional<LearningTabId> tab = quizTabKey(asked))
        frame.openTab(*tab, quiz.shown().walkStep);
    else if (asked != QuizKey::None)
        route(asked);
    return asked != QuizKey::None;
}

void QuizView::route(QuizKey key)
{
    if (const std::optional<QuizShown> shown = quiz.answer(key))
        show(*shown);
}

void QuizView::show(const QuizShown &shown)
{
    // The options hide at the set's end: the focus goes to 下一题 first.
    QWidget *focused = controls->next->window()->focusWidget();
    for (QPushButton *o : controls->options)
        if (shown.finished && focused == o)
            controls->next->setFocus();
    controls->show(true, &shown);
    stage.position->setText(fromView(shown.position));
    announcer.announce(fromView(shown.announcement));
    // A made-up problem is converted as if typed, then asked about.
    if (!shown.problem.empty())
        frame.convertProblem(shown.problem);
}

void QuizView::layOut(const Placer &place, const QFont &font, const QFont &)
{
    controls->layOut(place, font);
}
