#include "window/qt/practice_view.h"

#include "window/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/practice_controls.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/step_stage.h"
#include "window/qt/walk_column.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <random>
#include <utility>

PracticeView::PracticeView(QWidget *window, StepStage &shared, Announcer &voice, LearningFrame &owner)
    : PracticeTab(owner, std::random_device{}()), stage(shared), announcer(voice),
      controls(std::make_unique<PracticeControls>(window))
{
    const std::pair<QPushButton *, PracticeKey> keys[] = {{controls->output, PracticeKey::Output},
                                                          {controls->push, PracticeKey::Push},
                                                          {controls->pop, PracticeKey::Pop},
                                                          {controls->discard, PracticeKey::Discard},
                                                          {controls->undo, PracticeKey::Undo},
                                                          {controls->newProblem, PracticeKey::NewProblem},
                                                          {controls->textbookChoice, PracticeKey::Textbook},
                                                          {controls->programChoice, PracticeKey::Program}};
    for (const auto &[button, key] : keys)
        connect(button, &QPushButton::clicked, this, [this, key = key] { route(key); });
}

PracticeView::~PracticeView() = default;

std::vector<QWidget *> PracticeView::choicesAndActions() const
{
    std::vector<QWidget *> all{controls->textbookChoice, controls->programChoice};
    for (QPushButton *action : controls->actions())
        all.push_back(action);
    return all;
}

QWidget *PracticeView::newProblem() const
{
    return controls->newProblem;
}

void PracticeView::enter(std::u16string_view text)
{
    stage.setShown(true);
    stage.program->heading->setText(fromView(captions::programColumn));
    controls->show(true, false, practice.method());
    converted(text);
    frame.activate();
    QWidget *first = controls->output->isVisible() ? static_cast<QWidget *>(controls->output) : controls->newProblem;
    first->setFocus();
}

void PracticeView::leave()
{
    controls->show(false, false, practice.method());
}

void PracticeView::converted(std::u16string_view text)
{
    show(practice.start(text));
    // A new problem's practice starts at its first action.
    if (practice.shown().acting && controls->newProblem->hasFocus())
        controls->output->setFocus();
    frame.showBeside();
}

void PracticeView::show(const PracticeShown &shown)
{
    // A control about to hide hands the focus on first: to 下一步 while the
    // practice goes on, else to 换一题.
    const std::vector<QPushButton *> actions = controls->actions();
    QWidget *focused = stage.next->window()->focusWidget();
    const bool focusHides =
        focused == stage.next || std::find(actions.begin(), actions.end(), focused) != actions.end();
    if (focusHides && !shown.acting)
        controls->newProblem->setFocus();

    stage.showText(shown.text.before, shown.text.read, shown.text.after);
    if (shown.ending) {
        stage.program->heading->setText(fromView(captions::programColumn));
        stage.textbook->setShown(true);
        stage.program->show(&shown.ending->program, {}, false);
        stage.textbook->show(shown.ending->textbook ? &*shown.ending->textbook : nullptr, shown.ending->textbookNote,
                             false);
    } else {
        stage.textbook->setShown(false);
        stage.program->heading->setText(fromView(shown.heading));
        stage.program->show(shown.acting ? &shown.learner : nullptr, {}, false);
    }
    stage.note->setText(fromView(shown.note));
    stage.position->setText(fromView(shown.position));
    controls->show(true, shown.acting, shown.method);
    stage.next->setEnabled(shown.acting);
    announcer.announce(fromView(shown.announcement));
}

void PracticeView::layOut(const Placer &place, const QFont &font, const QFont &)
{
    controls->layOut(place, font);
}
