/*
 * Turns the walk's inputs into moves of one cursor and redraws from where it stands. The moving
 * buttons, the timeline and the timer all end in followMove, which calls showScreen and announces
 * the step if it changed. showScreen gets a description of the controls from walkScreen, applies
 * it to the tab's own widgets and to the shared stage, and starts or stops the timer. begin
 * replaces the model and the cursor together, because the cursor's range is the model's step
 * count.
 */
#include "window/qt/step_walk_view.h"

#include "window/qt/announcer.h"
#include "window/qt/apply_screen.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/step_picture_image.h"
#include "window/qt/step_stage.h"
#include "window/qt/tree_drawing.h"
#include "window/qt/walk_column.h"
#include "words/captions.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <cstddef>

namespace {

// The control of a table that holds the focus, if any.
template <class Control, std::size_t N> std::optional<Control> focusIn(const std::array<QWidget *, N> &table)
{
    // The index doubles as the enumerator's value, so a table must keep the order of its enum. In
    // the walk's own table the focus on playButton, at index 2, gives the enumerator with value 2.
    // Null entries are skipped.
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] && table[i]->hasFocus())
            return static_cast<Control>(i);
    return std::nullopt;
}

} // namespace

StepWalkView::StepWalkView(QWidget *walkWindow, StepStage &shared, Announcer &voice, LearningFrame &owner)
    : stage(shared), announcer(voice), frame(owner), timeline(new QSlider(Qt::Horizontal, walkWindow)),
      previous(new QPushButton(fromView(captions::previousStep), walkWindow)),
      playButton(new QPushButton(fromView(captions::play), walkWindow)), partingMark(plainLabel(walkWindow, false)),
      readingMark(plainLabel(walkWindow, false)),
      copyButton(new QPushButton(fromView(captions::copyPicture), walkWindow)), player(new QTimer(this))
{
    partingMark->setObjectName(QStringLiteral("partingMark"));
    partingMark->setText(fromView(captions::partingMark));
    readingMark->setObjectName(QStringLiteral("readingMark"));
    readingMark->setText(fromView(captions::readingMark));
    timeline->setObjectName(QStringLiteral("timeline"));
    // Without this a page key or a click in the groove would jump by Qt's default of 10 steps.
    timeline->setPageStep(1);
    for (QPushButton *button : {previous, playButton, copyButton})
        button->setAutoDefault(false);
    previous->setObjectName(QStringLiteral("previous"));
    playButton->setObjectName(QStringLiteral("play"));
    copyButton->setObjectName(QStringLiteral("copyPicture"));

    table = {timeline, previous, playButton, partingMark, readingMark, copyButton};
    connect(player, &QTimer::timeout, this, [this] { followMove(cursor.beat()); });
    connect(timeline, &QSlider::valueChanged, this,
            [this](int value) { followMove(cursor.moveTo(static_cast<std::size_t>(value))); });
    connect(previous, &QPushButton::clicked, this, [this] { followMove(cursor.move(WalkMove::Previous)); });
    connect(playButton, &QPushButton::clicked, this, [this] {
        if (cursor.playing()) {
            cursor.pause();
            followMove(false);
        } else {
            followMove(cursor.play());
        }
    });
    connect(copyButton, &QPushButton::clicked, this, [this] { copyPicture(); });
}

StepWalkView::~StepWalkView() = default;

std::vector<QWidget *> StepWalkView::moves() const
{
    return {timeline, previous, playButton};
}

QWidget *StepWalkView::copyPictureButton() const
{
    return copyButton;
}

void StepWalkView::enter(std::u16string_view text)
{
    // Set before begin, whose showScreen draws a step only while open is true.
    open = true;
    cursor.pause();
    begin(text);
    frame.showBeside();
    announcer.announce(fromView(model->step(1).announcement));
    frame.activate();
    stage.next->setFocus();
}

void StepWalkView::leave()
{
    // Cleared before followMove, so that the redraw uses closedWalkScreen and not the current
    // step.
    open = false;
    cursor.pause();
    followMove(false);
}

void StepWalkView::converted(std::u16string_view text)
{
    begin(text);
}

void StepWalkView::begin(std::u16string_view text)
{
    model = std::make_unique<StepWalk>(text);
    cursor = WalkCursor(model->stepCount());
    {
        // A new range can change the slider's value, and valueChanged would then move the fresh
        // cursor and might announce a step.
        const QSignalBlocker quiet(timeline);
        timeline->setRange(1, static_cast<int>(model->stepCount()));
    }
    // Quietly: a new conversion is announced as such.
    showScreen();
    // Calls the stored placer, so layOut has to have run before a text is begun.
    placeMarks();
}

// After a move: the screen as the cursor stands, and the step said where
// it changed.
void StepWalkView::followMove(bool moved)
{
    showScreen();
    if (moved && model && open)
        announcer.announce(fromView(model->step(cursor.current()).announcement));
}

void StepWalkView::showScreen()
{
    std::optional<WalkStep> step;
    if (model && open)
        step = model->step(cursor.current());
    // The focus is looked up before applyScreen changes the widgets, while it is still where the
    // user left it.
    const WalkScreen screen =
        step ? walkScreen(*model, *step, cursor.playing(),
                          {focusIn<WalkScreenControl>(table), focusIn<StepStageControl>(stage.table)})
             : closedWalkScreen();
    // A timer already running is left alone, since starting it again at every redraw would put off
    // the next beat.
    if (!screen.player.running)
        player->stop();
    else if (!player->isActive())
        player->start(quickerBeat.value_or(screen.player.interval));
    applyScreen(table, screen.own);
    // The lines below dereference step, so a screen that carries a stage has to come from
    // walkScreen, never from the closed branch.
    if (!screen.stage)
        return;
    applyScreen(stage.table, *screen.stage);
    stage.program->draw(&step->program, step->reading);
    stage.textbook->draw(step->textbook ? &*step->textbook : nullptr, step->reading);
    // Moving the handle would otherwise emit valueChanged and run followMove, and with it
    // showScreen, from inside this call.
    const QSignalBlocker quiet(timeline);
    timeline->setValue(static_cast<int>(step->number));
    timeline->setAccessibleName(fromView(model->timelineText(step->number)));
}

// On X11 the picture lives while the program runs, unless a clipboard
// manager keeps a copy.
void StepWalkView::copyPicture()
{
    if (!model || !open)
        return;
    const WalkStep step = model->step(cursor.current());
    WalkScreen screen = walkScreen(*model, step, cursor.playing());
    // The image is made before sayPictureCopy is handed the screen, so nothing that call changes
    // can appear in the picture.
    QApplication::clipboard()->setImage(
        stepPictureImage(stepPicture(*screen.stage, step, pictureDotsPerInch), pictureFont));
    sayPictureCopy(screen, std::nullopt);
    applyScreen(stage.table, *screen.stage);
    announcer.announce(fromView(screen.own.announcement));
}

void StepWalkView::setPlayInterval(int milliseconds)
{
    // Kept for later starts, where it outranks the screen's interval; a timer already running is
    // restarted with it at once.
    quickerBeat = milliseconds;
    if (player->isActive())
        player->start(milliseconds);
}
