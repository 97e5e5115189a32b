// The walk's other tab: the practice. The learner's column in this
// program's column's place, the actions in the textbook's; each key and
// button goes to the session, and what it answers is drawn and said.

#include "window/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/practice_controls.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_controls.h"
#include "window/qt/step_walk_view.h"
#include "window/qt/walk_column.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// Connects each button to the same routing the keyboard uses, so a click and its key cannot come
// to differ. Called from the constructor once practiceControls exists; a second call would make
// every click act twice.
void StepWalkView::connectPractice()
{
    PracticeControls &c = *practiceControls;
    const std::pair<QPushButton *, PracticeKey> keys[] = {{c.output, PracticeKey::Output},
                                                          {c.push, PracticeKey::Push},
                                                          {c.pop, PracticeKey::Pop},
                                                          {c.discard, PracticeKey::Discard},
                                                          {c.undo, PracticeKey::Undo},
                                                          {c.newProblem, PracticeKey::NewProblem},
                                                          {c.textbookChoice, PracticeKey::Textbook},
                                                          {c.programChoice, PracticeKey::Program},
                                                          {c.walkTab, PracticeKey::Walk},
                                                          {c.practiceTab, PracticeKey::Practise}};
    for (const auto &[button, key] : keys)
        connect(button, &QPushButton::clicked, this, [this, key = key] { routePractice(key); });
}

void StepWalkView::practise(std::u16string_view converted)
{
    // The mode comes first: walk looks at the flags to decide whether the text starts a practice,
    // a quiz question or a walk.
    showMode(true);
    walk(converted);
    raise();
    activateWindow();
    // Asked only after walk has drawn the practice and shown the window, as isVisible is false
    // while a parent is hidden. When no action can be taken, the new problem's button is the one
    // to go on with.
    QWidget *first = practiceControls->output->isVisible() ? static_cast<QWidget *>(practiceControls->output)
                                                           : practiceControls->newProblem;
    first->setFocus();
}

void StepWalkView::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Backspace is recognised by its key code. Any other key counts only if it gives exactly one
    // UTF-16 unit; an arrow key, with no text, becomes 0.
    const char16_t key = event->key() == Qt::Key_Backspace ? u'\b' : text.size() == 1 ? text.at(0).unicode() : 0;
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Shift does not count against a plain key, so capitals reach the quiz's keys too.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // In the quiz, its own keys; elsewhere K opens it.
    if (plain && (inQuiz || ::quizKey(key) == QuizKey::Quiz) && ::quizKey(key) != QuizKey::None) {
        routeQuiz(::quizKey(key));
        return;
    }
    // A key the quiz does not know stops here, so it cannot act on the practice behind it. The
    // base class ignores the event, which lets it go on to the parent.
    if (inQuiz) {
        QWidget::keyPressEvent(event);
        return;
    }
    const PracticeKey asked = event->modifiers() & Qt::AltModifier ? PracticeKey::None : ::practiceKey(key, control);
    // Walking, only the tabs' keys; practising, every one.
    if (asked == PracticeKey::None || (!inPractice && asked != PracticeKey::Practise && asked != PracticeKey::Walk)) {
        QWidget::keyPressEvent(event);
        return;
    }
    routePractice(asked);
}

// The walk's moves and timeline give way to the practice's controls, and
// back.
void StepWalkView::showMode(bool practice)
{
    inPractice = practice;
    // Undoes what showQuizMode hid. The label read is not in the list because drawing a step or a
    // practice sets its visibility by whether it has text; the timeline and the play controls
    // follow below.
    if (inQuiz) {
        inQuiz = false;
        quizControls->show(false, nullptr);
        for (QWidget *w : std::initializer_list<QWidget *>{before, after, note, next})
            w->show();
        program->setShown(true);
    }
    // Paused first, so that followMove stops the timer and resets the button's caption; false
    // keeps it from drawing a step of the walk over the new mode.
    cursor.pause();
    followMove(false);
    for (QWidget *w : std::initializer_list<QWidget *>{timeline, previous, playButton})
        w->setVisible(!practice);
    if (practice) {
        partingMark->hide();
        readingMark->hide();
    }
    textbook->setShown(true);
    program->heading->setText(fromView(captions::programColumn));
    // The actions stay hidden until showPractice knows whether any can be taken.
    practiceControls->show(practice, false, session.method());
}

// The one entry for the practice's buttons and keys. Changes of mode and new problems are handled
// in the switch, whichever tab is in use; every other key falls through to the session and needs
// the practice to be open.
void StepWalkView::routePractice(PracticeKey key)
{
    switch (key) {
    case PracticeKey::None: return;
    case PracticeKey::Walk:
        // There is no walk through nothing: the practice stays.
        if ((inPractice || inQuiz) && !walked.empty())
            open(walked);
        else
            practiceControls->show(inPractice, session.shown().acting, session.method());
        // Staying put still needs the redraw: the click has already toggled the tab, and show sets
        // both tabs back to the mode in use.
        return;
    case PracticeKey::Practise:
        if (!inPractice)
            practise(walked);
        else
            practiceControls->show(true, session.shown().acting, session.method());
        return;
    // Only asks for the conversion; the practice on a new text begins in walk, which starts the
    // session with it.
    case PracticeKey::NewProblem: emit newProblemWanted(fromView(session.newProblem())); return;
    default: break;
    }
    // Undo's shortcut works anywhere in the window, so it can arrive while walking or in the quiz
    // and has to be dropped.
    if (!inPractice)
        return;
    // No answer means nothing to redraw or announce.
    if (const std::optional<PracticeShown> shown = session.answer(key))
        showPractice(*shown);
}

void StepWalkView::showPractice(const PracticeShown &shown)
{
    // A control about to hide hands the focus on first: to 下一步 while the
    // practice goes on, else to 换一题.
    QWidget *focused = focusWidget();
    const std::vector<QPushButton *> actions = practiceControls->actions();
    // The next button counts too, though it is not hidden: it is disabled below once no action is
    // left, and a disabled widget cannot keep the focus.
    const bool focusHides = focused == next || std::find(actions.begin(), actions.end(), focused) != actions.end();
    if (focusHides && !shown.acting)
        practiceControls->newProblem->setFocus();

    before->setText(fromView(shown.text.before));
    read->setText(fromView(shown.text.read));
    read->setVisible(!shown.text.read.empty());
    after->setText(fromView(shown.text.after));
    // At the end both columns come back to be compared, the program's under its usual heading. A
    // missing textbook column is passed as null, with the note that goes with it.
    if (shown.ending) {
        program->heading->setText(fromView(captions::programColumn));
        textbook->setShown(true);
        program->show(&shown.ending->program, {}, false);
        textbook->show(shown.ending->textbook ? &*shown.ending->textbook : nullptr, shown.ending->textbookNote, false);
    } else {
        // While the practice goes on, the textbook's column makes room for the action buttons and
        // the program's column holds the learner's work, or nothing when no action can be taken.
        textbook->setShown(false);
        program->heading->setText(fromView(shown.heading));
        if (shown.acting)
            program->show(&shown.learner, {}, false);
        else
            program->show(nullptr, {}, false);
    }
    note->setText(fromView(shown.note));
    position->setText(fromView(shown.position));
    practiceControls->show(true, shown.acting, shown.method);
    next->setEnabled(shown.acting);
    announcer->announce(fromView(shown.announcement));
}
