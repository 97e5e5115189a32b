/*
 * Runs the step-by-step walk through a conversion and hosts the practice and the quiz in the same
 * window, two flags telling which is in use. In the walk, a move from a button, key, slider or the
 * play timer goes to the cursor, and its answer to followMove, which takes the step from the
 * model, draws it with show and announces it. New text enters through walk, which hands it to the
 * quiz, the practice or a fresh model as the flags stand, so the mode has to be set before walk is
 * called.
 */
#include "window/qt/step_walk_view.h"

#include "window/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/practice_controls.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_controls.h"
#include "window/qt/stack_drawing.h"
#include "window/qt/tree_drawing.h"
#include "window/qt/walk_column.h"
#include "window/walk_layout.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <random>
#include <utility>

// Builds every control before laying out and connecting them, since layOut, connectPractice and
// connectQuiz reach into all of them. The practice and the quiz each get their own random seed.
StepWalkView::StepWalkView(QWidget *owner, Announcer *voice)
    // Its own title, a maximise and a close button: a teacher maximises it
    // on a projector's screen.
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint),
      announcer(voice), before(plainLabel(this, false)), read(plainLabel(this, false)), after(plainLabel(this, false)),
      program(std::make_unique<WalkColumn>(this, layout::walk::programColumn, captions::programColumn,
                                           QStringLiteral("program"))),
      textbook(std::make_unique<WalkColumn>(this, layout::walk::textbookColumn, captions::textbookColumn,
                                            QStringLiteral("textbook"))),
      note(plainLabel(this, true)), timeline(new QSlider(Qt::Horizontal, this)),
      previous(new QPushButton(fromView(captions::previousStep), this)),
      playButton(new QPushButton(fromView(captions::play), this)),
      next(new QPushButton(fromView(captions::nextStep), this)), position(plainLabel(this, false)),
      closeButton(new QPushButton(fromView(captions::closeWalk), this)), partingMark(plainLabel(this, false)),
      readingMark(plainLabel(this, false)), player(new QTimer(this)),
      practiceControls(std::make_unique<PracticeControls>(this)), session(std::random_device{}()),
      quizControls(std::make_unique<QuizControls>(this)), quizSession(std::random_device{}())
{
    setObjectName(QStringLiteral("walk"));
    setWindowTitle(fromView(captions::walk));
    setAccessibleName(fromView(captions::walk));
    // Its default size at least; larger, everything in it grows alike.
    setMinimumSize(logicalPixels(layout::walk::width), logicalPixels(layout::walk::height));
    resize(minimumSize());
    markText(before, read, after);
    position->setAlignment(Qt::AlignCenter);

    read->setObjectName(QStringLiteral("read"));
    note->setObjectName(QStringLiteral("note"));
    position->setObjectName(QStringLiteral("position"));
    partingMark->setObjectName(QStringLiteral("partingMark"));
    partingMark->setText(fromView(captions::partingMark));
    readingMark->setObjectName(QStringLiteral("readingMark"));
    readingMark->setText(fromView(captions::readingMark));
    timeline->setObjectName(QStringLiteral("timeline"));
    // A page is one step, so Page Up, Page Down or a click in the groove never skips any.
    timeline->setPageStep(1);
    for (QPushButton *button : {previous, playButton, next, closeButton})
        button->setAutoDefault(false);
    previous->setObjectName(QStringLiteral("previous"));
    playButton->setObjectName(QStringLiteral("play"));
    next->setObjectName(QStringLiteral("next"));
    closeButton->setObjectName(QStringLiteral("close"));
    // The tabs and the practice's controls first, as they stand at the top
    // and in the textbook's column's place; at the last step, each tree
    // before the timeline, as they stand above it.
    setTabOrder(practiceControls->walkTab, practiceControls->practiceTab);
    setTabOrder(practiceControls->practiceTab, quizControls->quizTab);
    setTabOrder(quizControls->quizTab, practiceControls->textbookChoice);
    setTabOrder(practiceControls->textbookChoice, practiceControls->programChoice);
    setTabOrder(practiceControls->programChoice, practiceControls->output);
    setTabOrder(practiceControls->output, practiceControls->push);
    setTabOrder(practiceControls->push, practiceControls->pop);
    setTabOrder(practiceControls->pop, practiceControls->discard);
    setTabOrder(practiceControls->discard, practiceControls->undo);
    setTabOrder(practiceControls->undo, program->trees);
    setTabOrder(program->trees, textbook->trees);
    setTabOrder(textbook->trees, timeline);
    setTabOrder(timeline, previous);
    setTabOrder(previous, playButton);
    setTabOrder(playButton, next);
    setTabOrder(next, practiceControls->newProblem);
    // The quiz's options, then its buttons, as they stand top to bottom.
    QWidget *last = practiceControls->newProblem;
    // The casts give the list a single element type. The close button ends the chain, after the
    // controls of all three modes.
    for (QWidget *w : {static_cast<QWidget *>(quizControls->options[0]), static_cast<QWidget *>(quizControls->options[1]),
                       static_cast<QWidget *>(quizControls->options[2]), static_cast<QWidget *>(quizControls->options[3]),
                       static_cast<QWidget *>(quizControls->next), static_cast<QWidget *>(quizControls->copyResult),
                       static_cast<QWidget *>(closeButton)}) {
        setTabOrder(last, w);
        last = w;
    }
    layOut();
    connectPractice();
    connectQuiz();

    player->setInterval(1000);
    // The cursor says whether the beat moved it; followMove also stops the timer once the cursor
    // is no longer playing.
    connect(player, &QTimer::timeout, this, [this] { followMove(cursor.beat()); });
    // The slider's values are step numbers counted from 1. This is for the user's own moves: where
    // the code sets the slider, its signals are blocked.
    connect(timeline, &QSlider::valueChanged, this,
            [this](int value) { followMove(cursor.moveTo(static_cast<std::size_t>(value))); });
    connect(previous, &QPushButton::clicked, this, [this] { followMove(cursor.move(WalkMove::Previous)); });
    // Hidden in the quiz, which has its own.
    connect(next, &QPushButton::clicked, this, &StepWalkView::goOn);
    connect(playButton, &QPushButton::clicked, this, [this] {
        if (cursor.playing()) {
            cursor.pause();
            followMove(false);
        } else {
            followMove(cursor.play());
        }
    });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Wherever the focus is in the walk, before the control's own keys.
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence(Qt::Key_Left), [this] { followMove(walking() && cursor.move(WalkMove::Previous)); }},
        {QKeySequence(Qt::Key_Right), [this] { goOn(); }},
        {QKeySequence(Qt::Key_Home), [this] { followMove(walking() && cursor.move(WalkMove::First)); }},
        {QKeySequence(Qt::Key_End), [this] { followMove(walking() && cursor.move(WalkMove::Last)); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { routePractice(PracticeKey::Undo); }},
        {QKeySequence(Qt::Key_Escape), [this] { close(); }},
    };
    for (const auto &[key, action] : keys) {
        auto *shortcut = new QShortcut(key, this);
        // The default context would cover the whole window; this one takes the keys for the walk's
        // widget and its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The connection keeps its own copy of the action, so the local array may go at the end of
        // the constructor.
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
StepWalkView::~StepWalkView() = default;

// Takes a new text in whichever mode is in use. The text is remembered first, so that switching
// tabs later starts from it; the quiz and the practice return early and leave the walk's model as
// it was.
void StepWalkView::walk(std::u16string_view converted)
{
    walked = converted;
    if (inQuiz) {
        showQuiz(quizSession.converted(converted));
        return;
    }
    if (inPractice) {
        showPractice(session.start(converted));
        // A new problem's practice starts at its first action.
        if (session.shown().acting && practiceControls->newProblem->hasFocus())
            practiceControls->output->setFocus();
        // Placed while still hidden, so the window does not appear in one spot and jump to
        // another.
        if (!isVisible()) {
            place();
            QWidget::show();
        }
        return;
    }
    // The model and the cursor are replaced together: a cursor made for another step count could
    // ask the new model for a step it does not have.
    model = std::make_unique<StepWalk>(converted);
    cursor = WalkCursor(model->stepCount());
    followMove(false);
    // Shrinking the range can move the slider. From step 12 to a walk of 7 steps it would be
    // clamped to 7 and report that as a move, and the new walk would jump to its end and announce
    // it.
    const QSignalBlocker quiet(timeline);
    timeline->setRange(1, static_cast<int>(model->stepCount()));
    // Quietly: a new conversion is announced as such.
    show(model->step(1));
    placeMarks();
    if (!isVisible()) {
        place();
        QWidget::show();
    }
}

void StepWalkView::open(std::u16string_view converted)
{
    // Clears both the practice and the quiz, so the walk call below is sure to build the model the
    // announcement reads from.
    showMode(false);
    walk(converted);
    // Said here because walk itself is silent about its first step.
    announcer->announce(fromView(model->step(1).announcement));
    // Given the focus outright: without a window manager (or with one that
    // keeps new windows back) showing alone would not.
    raise();
    activateWindow();
    next->setFocus();
}

void StepWalkView::moveTo(std::size_t wanted)
{
    // Goes through the cursor like any other move, so a step the cursor already stands on is
    // neither redrawn nor announced if it reports no move.
    followMove(cursor.moveTo(wanted));
}

// After a move: the play timer and button as the cursor stands, and the
// step drawn and said where it changed.
void StepWalkView::followMove(bool moved)
{
    if (!cursor.playing())
        player->stop();
    else if (!player->isActive())
        player->start();
    playButton->setText(fromView(cursor.playing() ? captions::pause : captions::play));
    // The timer and button above are kept right even without a move. Before any text has been
    // walked there is no model, and a move has nothing to draw.
    if (!moved || !model)
        return;
    const WalkStep step = model->step(cursor.current());
    show(step);
    announcer->announce(fromView(step.announcement));
}

// Shared by the next button and the Right key, so both go on in whichever mode is in use. The quiz
// is asked first; in it the button is hidden and only the key gets here.
void StepWalkView::goOn()
{
    if (inQuiz)
        routeQuiz(QuizKey::Next);
    else if (inPractice)
        routePractice(PracticeKey::Next);
    else
        followMove(cursor.move(WalkMove::Next));
}

void StepWalkView::show(const WalkStep &step)
{
    // A tree about to be hidden hands the focus to the timeline first.
    if ((program->trees->hasFocus() && !step.program.trees) ||
        (textbook->trees->hasFocus() && !(step.textbook && step.textbook->trees)))
        timeline->setFocus();
    before->setText(fromView(step.text.before));
    read->setText(fromView(step.text.read));
    read->setVisible(!step.text.read.empty());
    after->setText(fromView(step.text.after));
    program->show(&step.program, {}, step.reading);
    textbook->show(step.textbook ? &*step.textbook : nullptr, step.textbookNote, step.reading);
    note->setText(fromView(step.note));
    position->setText(fromView(step.position));
    // setValue would otherwise report a move, and followMove would come back here for the same
    // step and announce it.
    const QSignalBlocker quiet(timeline);
    timeline->setValue(static_cast<int>(step.number));
    timeline->setAccessibleName(fromView(model->timelineText(step.number)));
    // Steps run from 1 to stepCount: of five, the first disables previous and the fifth disables
    // next.
    previous->setEnabled(step.number > 1);
    next->setEnabled(step.number < model->stepCount());
}

// The time between two beats while playing; a timer already running takes the new interval at
// once.
void StepWalkView::setPlayInterval(int milliseconds)
{
    player->setInterval(milliseconds);
}

void StepWalkView::hideEvent(QHideEvent *event)
{
    // A hidden window would otherwise go on playing, announcing steps nobody can see. The walk
    // keeps its step and is paused when shown again.
    cursor.pause();
    followMove(false);
    QWidget::hideEvent(event);
}

void StepWalkView::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Sent for the close button, Escape and the title bar alike, as each of them ends in this
    // event; hiding the window by other means does not send it.
    emit closed();
}
