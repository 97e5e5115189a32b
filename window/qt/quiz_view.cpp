#include "window/qt/quiz_view.h"

#include "words/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_controls.h"
#include "window/qt/step_stage.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <random>

QuizView::QuizView(QWidget *window, StepStage &shared, Announcer &voice, LearningFrame &owner)
    : QuizTab(owner, std::random_device{}()), stage(shared), announcer(voice),
      controls(std::make_unique<QuizControls>(window))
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
    std::vector<QWidget *> all{controls->setBox};
    all.insert(all.end(), controls->options.begin(), controls->options.end());
    all.push_back(controls->next);
    all.push_back(controls->copyResult);
    return all;
}

// Everything of the walk and the practice gives way to the quiz's
// controls; the tabs, the position and the close button stay.
void QuizView::present()
{
    stage.setShown(false);
    controls->show(true, &quiz.shown());
    frame.showBeside();
    frame.activate();
    controls->options[0]->setFocus();
}

void QuizView::leave()
{
    controls->show(false, nullptr);
    frame.veilOutput(false);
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
}

void QuizView::focusSetBox()
{
    controls->setBox->setFocus();
    controls->setBox->selectAll();
}

void QuizView::chosen(const QuizShown &shown)
{
    controls->setBox->setText(fromView(shown.setNumber));
    if (shown.setRefused)
        controls->setBox->selectAll();
    else
        controls->options[0]->setFocus();
}

void QuizView::layOut(const Placer &place, const QFont &font, const QFont &)
{
    controls->layOut(place, font);
}
