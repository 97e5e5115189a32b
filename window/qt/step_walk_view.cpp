#include "window/qt/step_walk_view.h"

#include "words/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/step_stage.h"
#include "window/qt/tree_drawing.h"
#include "window/qt/walk_column.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <initializer_list>

StepWalkView::StepWalkView(QWidget *walkWindow, StepStage &shared, Announcer &voice, LearningFrame &owner)
    : stage(shared), announcer(voice), frame(owner), timeline(new QSlider(Qt::Horizontal, walkWindow)),
      previous(new QPushButton(fromView(captions::previousStep), walkWindow)),
      playButton(new QPushButton(fromView(captions::play), walkWindow)), partingMark(plainLabel(walkWindow, false)),
      readingMark(plainLabel(walkWindow, false)), player(new QTimer(this))
{
    partingMark->setObjectName(QStringLiteral("partingMark"));
    partingMark->setText(fromView(captions::partingMark));
    readingMark->setObjectName(QStringLiteral("readingMark"));
    readingMark->setText(fromView(captions::readingMark));
    timeline->setObjectName(QStringLiteral("timeline"));
    timeline->setPageStep(1);
    for (QPushButton *button : {previous, playButton})
        button->setAutoDefault(false);
    previous->setObjectName(QStringLiteral("previous"));
    playButton->setObjectName(QStringLiteral("play"));

    player->setInterval(1000);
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
}

StepWalkView::~StepWalkView() = default;

std::vector<QWidget *> StepWalkView::moves() const
{
    return {timeline, previous, playButton};
}

void StepWalkView::enter(std::u16string_view text)
{
    open = true;
    cursor.pause();
    followMove(false);
    stage.setShown(true);
    for (QWidget *w : moves())
        w->show();
    stage.program->heading->setText(fromView(captions::programColumn));
    begin(text);
    frame.showBeside();
    announcer.announce(fromView(model->step(1).announcement));
    frame.activate();
    stage.next->setFocus();
}

void StepWalkView::leave()
{
    open = false;
    cursor.pause();
    followMove(false);
    for (QWidget *w : std::initializer_list<QWidget *>{timeline, previous, playButton, partingMark, readingMark})
        w->hide();
}

void StepWalkView::converted(std::u16string_view text)
{
    begin(text);
}

void StepWalkView::begin(std::u16string_view text)
{
    model = std::make_unique<StepWalk>(text);
    cursor = WalkCursor(model->stepCount());
    followMove(false);
    const QSignalBlocker quiet(timeline);
    timeline->setRange(1, static_cast<int>(model->stepCount()));
    // Quietly: a new conversion is announced as such.
    show(model->step(1));
    placeMarks();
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
    if (!moved || !model)
        return;
    const WalkStep step = model->step(cursor.current());
    show(step);
    announcer.announce(fromView(step.announcement));
}

void StepWalkView::show(const WalkStep &step)
{
    // A tree about to be hidden hands the focus to the timeline first.
    if ((stage.program->trees->hasFocus() && !step.program.trees) ||
        (stage.textbook->trees->hasFocus() && !(step.textbook && step.textbook->trees)))
        timeline->setFocus();
    stage.showText(step.text.before, step.text.read, step.text.after);
    stage.program->show(&step.program, {}, step.reading);
    stage.textbook->show(step.textbook ? &*step.textbook : nullptr, step.textbookNote, step.reading);
    stage.note->setText(fromView(step.note));
    stage.position->setText(fromView(step.position));
    const QSignalBlocker quiet(timeline);
    timeline->setValue(static_cast<int>(step.number));
    timeline->setAccessibleName(fromView(model->timelineText(step.number)));
    previous->setEnabled(step.number > 1);
    stage.next->setEnabled(step.number < model->stepCount());
}

void StepWalkView::setPlayInterval(int milliseconds)
{
    player->setInterval(milliseconds);
}
