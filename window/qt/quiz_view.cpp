#include "window/qt/quiz_view.h"

#include "words/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_controls.h"
#include "window/qt/step_stage.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include <random>

QuizView::QuizView(QWidget *window, StepStage &shared, Announcer &voice, LearningFrame &owner)
    : QuizTab(owner, std::random_device{}()), stage(shared), announcer(voice),
      controls(std::make_unique<QuizControls>(window, shared.position))
{
    for (std::size_t i = 0; i < controls->options.size(); ++i)
        connect(controls->options[i], &QPushButton::clicked, this,
                [this, i] { route(static_cast<QuizKey>(static_cast<int>(QuizKey::Option1) + static_cast<int>(i))); });
    connect(controls->next, &QPushButton::clicked, this, [this] { route(QuizKey::Next); });
    connect(controls->setBox, &QLineEdit::returnPressed, this, [this] { chooseSet(toView(controls->setBox->text())); });
    connect(controls->copyResult, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(fromView(quiz.resultLine()));
        display(quiz.saying(captions::copiedResult));
    });
}

QuizView::~QuizView() = default;

std::vector<QWidget *> QuizView::controlsInOrder() const
{
    std::vector<QWidget *> all;
    for (const QuizScreenControl c : quizTabOrder)
        if (QWidget *const control = controls->table[static_cast<std::size_t>(c)])
            all.push_back(control);
    return all;
}

// Everything of the walk and the practice gives way to the quiz's
// controls; the tabs, the position and the close button stay.
void QuizView::present()
{
    stage.setShown(false);
    frame.showBeside();
    frame.activate();
}

void QuizView::leave()
{
    controls->apply(quizLeftScreen());
    frame.veilOutput(false);
}

void QuizView::paint(const QuizScreen &screen)
{
    controls->apply(screen);
}

void QuizView::say(std::u16string_view announcement)
{
    announcer.announce(fromView(announcement));
}

std::optional<QuizScreenControl> QuizView::focusedControl() const
{
    return controls->focused();
}

void QuizView::layOut(const Placer &place, const QFont &font, const QFont &)
{
    controls->layOut(place, font);
}
