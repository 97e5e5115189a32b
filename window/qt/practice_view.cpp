/*
 * Hands the practice's button clicks to route() and a typed result to enterResult(), and draws the
 * session's answers on the step stage, the practice's controls and the announcer. enter() readies
 * the stage and goes on to converted(), which starts a problem on the text and passes its
 * PracticeShown to show(). show() also moves the keyboard focus, so its steps run in a set order:
 * focus first, then the columns and controls, the announcement last. The stage is held by
 * reference and shared, so leave() puts the note back in the walk's place.
 */
#include "window/qt/practice_view.h"

#include "words/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/practice_controls.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/step_stage.h"
#include "window/qt/walk_column.h"
#include "words/walk_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <random>
#include <utility>

PracticeView::PracticeView(QWidget *window, StepStage &shared, Announcer &voice, LearningFrame &owner)
    : PracticeTab(owner, std::random_device{}()), stage(shared), announcer(voice),
      controls(std::make_unique<PracticeControls>(window))
{
    // Two buttons send PracticeKey::Push: the conversion's push and reading back's readPush. The
    // key alone therefore does not tell which was clicked. compute and result are not in this
    // table because they carry text as well.
    const std::pair<QPushButton *, PracticeKey> keys[] = {{controls->output, PracticeKey::Output},
                                                          {controls->push, PracticeKey::Push},
                                                          {controls->pop, PracticeKey::Pop},
                                                          {controls->discard, PracticeKey::Discard},
                                                          {controls->undo, PracticeKey::Undo},
                                                          {controls->newProblem, PracticeKey::NewProblem},
                                                          {controls->textbookChoice, PracticeKey::Textbook},
                                                          {controls->programChoice, PracticeKey::Program},
                                                          {controls->readingChoice, PracticeKey::ReadBack},
                                                          {controls->readPush, PracticeKey::Push}};
    // The key is copied into the lambda by an init-capture, since a C++17 lambda may not capture a
    // structured binding by its name alone. Passing this as the context object ends the connection
    // along with the view.
    for (const auto &[button, key] : keys)
        connect(button, &QPushButton::clicked, this, [this, key = key] { route(key); });
    // The view points into the temporary QString that text() returns, which lives until
    // enterResult() has returned. Anything that keeps the text longer must copy it. The button and
    // Enter share this one lambda, so both grade alike.
    const auto grade = [this] { enterResult(toView(controls->result->text())); };
    connect(controls->compute, &QPushButton::clicked, this, grade);
    connect(controls->result, &QLineEdit::returnPressed, this, grade);
}

// Defined here because the header only forward-declares PracticeControls, and unique_ptr needs the
// complete type to delete it.
PracticeView::~PracticeView() = default;

std::vector<QWidget *> PracticeView::choicesAndActions() const
{
    // Both kinds of action are listed whether they are visible or not, so the order can be set
    // once; Tab passes over hidden widgets.
    std::vector<QWidget *> all{controls->textbookChoice, controls->programChoice, controls->readingChoice};
    for (QPushButton *action : controls->actions())
        all.push_back(action);
    for (QWidget *action : controls->readingActions())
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
    stage.placeNote(layout::walk::practice::note);
    stage.program->heading->setText(fromView(captions::programColumn));
    // The actions start hidden; converted() below shows those that the new problem allows.
    controls->show(true, false, false, practice.method());
    converted(text);
    frame.activate();
    // Chosen after converted(), when visibility already tells what the problem offers. In a
    // reading problem output is hidden and readPush shown, so readPush gets the focus; with
    // neither visible it falls to newProblem.
    QWidget *first = controls->output->isVisible()     ? static_cast<QWidget *>(controls->output)
                     : controls->readPush->isVisible() ? static_cast<QWidget *>(controls->readPush)
                                                       : controls->newProblem;
    first->setFocus();
}

void PracticeView::leave()
{
    // Undoes the placing done in enter(); without it the walk's note would stay where the practice
    // had it. The session is not touched here.
    stage.placeNote(layout::walk::note);
    controls->show(false, false, false, practice.method());
}

void PracticeView::focusResult()
{
    controls->result->setFocus();
    // With the old entry selected, the next key typed replaces it.
    controls->result->selectAll();
}

void PracticeView::converted(std::u16string_view text)
{
    // Drawn before the focus is moved below, so that the button about to receive it is already
    // visible. practice.shown() is likewise read only after start().
    show(practice.start(text));
    // A new problem's practice starts at its first action.
    if (practice.shown().acting && controls->newProblem->hasFocus())
        (practice.shown().reading ? controls->readPush : controls->output)->setFocus();
    frame.showBeside();
}

// Called for a new problem by converted(), and by the base through the override. Columns, headings
// and buttons are set again on each call, so none of them depends on what was drawn before.
void PracticeView::show(const PracticeShown &shown)
{
    // The focus handed on before its control hides (practiceFocusAfter).
    QWidget *focused = stage.next->window()->focusWidget();
    // Generic because actions() holds QPushButton pointers and readingActions() QWidget pointers.
    // With no focused widget at all, nothing matches and the result below is Other.
    const auto among = [focused](const auto &group) {
        return std::find(group.begin(), group.end(), focused) != group.end();
    };
    // The stage's next button counts as a conversion action because it too is hidden while
    // reading. readPush is tested before the reading group, so it keeps its own answer even if the
    // group contains it.
    const PracticeControl on = focused == stage.next || among(controls->actions()) ? PracticeControl::ConversionAction
                               : focused == controls->readPush                     ? PracticeControl::ReadPush
                               : among(controls->readingActions())                 ? PracticeControl::ReadingEntry
                                                                                   : PracticeControl::Other;
    // Left null, the focus stays where it is.
    QWidget *handTo = nullptr;
    switch (practiceFocusAfter(shown, on)) {
    case PracticeControl::NewProblem: handTo = controls->newProblem; break;
    case PracticeControl::ReadPush: handTo = controls->readPush; break;
    case PracticeControl::ConversionAction: handTo = controls->output; break;
    default: break;
    }
    if (handTo) {
        // controls->show() runs only further down, so the target may still be hidden, and a hidden
        // widget cannot take the focus at once.
        handTo->setVisible(true);
        handTo->setFocus();
    }
    // Unless the session asks to keep it, the typed entry goes, so that it does not carry over
    // into the next step.
    if (!shown.entryKept)
        controls->result->clear();

    stage.showText(shown.text.before, shown.text.read, shown.text.after);
    // With an ending both columns show final results. A missing textbook result is passed as null
    // together with its note; a present one as a pointer into shown, valid for this call.
    if (shown.ending) {
        stage.program->heading->setText(fromView(captions::programColumn));
        stage.textbook->setShown(true);
        stage.program->show(&shown.ending->program, {}, false);
        stage.textbook->show(shown.ending->textbook ? &*shown.ending->textbook : nullptr, shown.ending->textbookNote,
                             false);
    } else {
        // Until the ending the textbook's column is hidden, as the actions stand in its place, and
        // the program's column carries the learner's stack, or null when that is not to be shown.
        stage.textbook->setShown(false);
        stage.program->heading->setText(fromView(shown.heading));
        stage.program->show(shown.learnerShown ? &shown.learner : nullptr, {}, shown.reading);
    }
    // The reading's heading names its form, over both columns.
    stage.program->heading->setVisible(!shown.reading);
    controls->readingHeading->setText(fromView(shown.heading));
    stage.note->setText(fromView(shown.note));
    stage.position->setText(fromView(shown.position));
    // Hides the controls that no longer apply; the focus has been handed on above, so Qt does not
    // pick a successor by itself.
    controls->show(true, shown.acting, shown.reading, shown.method);
    stage.next->setVisible(!shown.reading);
    stage.next->setEnabled(shown.acting);
    // Said last, when the screen already agrees with the words.
    announcer.announce(fromView(shown.announcement));
}

void PracticeView::layOut(const Placer &place, const QFont &font, const QFont &)
{
    // Places the practice's own controls only, not the stage's widgets; the bold font is not used.
    controls->layOut(place, font);
}
