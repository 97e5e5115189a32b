#include "window/qt/step_walk_view.h"

#include "window/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/qt_bridge.h"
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
#include <utility>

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
      readingMark(plainLabel(this, false)), player(new QTimer(this))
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
    timeline->setPageStep(1);
    for (QPushButton *button : {previous, playButton, next, closeButton})
        button->setAutoDefault(false);
    previous->setObjectName(QStringLiteral("previous"));
    playButton->setObjectName(QStringLiteral("play"));
    next->setObjectName(QStringLiteral("next"));
    closeButton->setObjectName(QStringLiteral("close"));
    // At the last step, each tree before the timeline, as they stand above it.
    setTabOrder(program->trees, textbook->trees);
    setTabOrder(textbook->trees, timeline);
    setTabOrder(timeline, previous);
    setTabOrder(previous, playButton);
    setTabOrder(playButton, next);
    setTabOrder(next, closeButton);
    layOut();

    player->setInterval(1000);
    connect(player, &QTimer::timeout, this, [this] { followMove(cursor.beat()); });
    connect(timeline, &QSlider::valueChanged, this,
            [this](int value) { followMove(cursor.moveTo(static_cast<std::size_t>(value))); });
    connect(previous, &QPushButton::clicked, this, [this] { followMove(cursor.move(WalkMove::Previous)); });
    connect(next, &QPushButton::clicked, this, [this] { followMove(cursor.move(WalkMove::Next)); });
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
        {QKeySequence(Qt::Key_Left), [this] { followMove(cursor.move(WalkMove::Previous)); }},
        {QKeySequence(Qt::Key_Right), [this] { followMove(cursor.move(WalkMove::Next)); }},
        {QKeySequence(Qt::Key_Home), [this] { followMove(cursor.move(WalkMove::First)); }},
        {QKeySequence(Qt::Key_End), [this] { followMove(cursor.move(WalkMove::Last)); }},
        {QKeySequence(Qt::Key_Escape), [this] { close(); }},
    };
    for (const auto &[key, action] : keys) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

StepWalkView::~StepWalkView() = default;

// Everything where the layout puts it, in the window's font, both scaled as
// much as the walk has grown beyond its default size.
void StepWalkView::layOut()
{
    scale =
        layout::walkScale(width(), height(), logicalPixels(layout::walk::width), logicalPixels(layout::walk::height));
    // Centred in whatever the scale leaves over.
    origin = QPoint((width() - scaled(layout::walk::width)) / 2, (height() - scaled(layout::walk::height)) / 2);
    const auto place = [this](const layout::Rect &r) { return placed(r); };
    const QFont font = interfaceFont(layout::fontPoints * scale);
    QFont bold = font;
    bold.setBold(true);
    setFont(font);
    placeMarkedText(place(layout::walk::text), before, read, after);
    program->layOut(place, font, bold);
    textbook->layOut(place, font, bold);
    note->setGeometry(place(layout::walk::note));
    timeline->setGeometry(place(layout::walk::timeline));
    const std::pair<QWidget *, layout::Rect> controls[] = {{previous, layout::walk::previous},
                                                           {playButton, layout::walk::play},
                                                           {next, layout::walk::next},
                                                           {position, layout::walk::position},
                                                           {closeButton, layout::walk::close}};
    for (const auto &[control, at] : controls)
        control->setGeometry(place(at));
    for (QWidget *w : std::initializer_list<QWidget *>{before, read, after, note, position, partingMark, readingMark,
                                                       previous, playButton, next, closeButton})
        w->setFont(font);
    if (model)
        placeMarks();
}

int StepWalkView::scaled(int twips) const
{
    return static_cast<int>(std::lround(logicalPixels(twips) * scale));
}

QRect StepWalkView::placed(const layout::Rect &r) const
{
    return {origin.x() + scaled(r.left), origin.y() + scaled(r.top), scaled(r.width), scaled(r.height)};
}

void StepWalkView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void StepWalkView::walk(std::u16string_view converted)
{
    model = std::make_unique<StepWalk>(converted);
    cursor = WalkCursor(model->stepCount());
    followMove(false);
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
    walk(converted);
    announcer->announce(fromView(model->step(1).announcement));
    // Given the focus outright: without a window manager (or with one that
    // keeps new windows back) showing alone would not.
    raise();
    activateWindow();
    next->setFocus();
}

void StepWalkView::place()
{
    const QWidget *owner = parentWidget();
    const QRect form = owner->frameGeometry();
    const QScreen *screen = owner->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(form.topLeft(), size());
    const layout::Point at = layout::walkPlace(
        {form.left(), form.top(), form.width(), form.height()}, width(), height(),
        {available.left(), available.top(), available.width(), available.height()}, logicalPixels(layout::walk::gap));
    move(at.x, at.y);
}

void StepWalkView::moveTo(std::size_t wanted)
{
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
    if (!moved || !model)
        return;
    const WalkStep step = model->step(cursor.current());
    show(step);
    announcer->announce(fromView(step.announcement));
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
    const QSignalBlocker quiet(timeline);
    timeline->setValue(static_cast<int>(step.number));
    timeline->setAccessibleName(fromView(model->timelineText(step.number)));
    previous->setEnabled(step.number > 1);
    next->setEnabled(step.number < model->stepCount());
}

// Under the timeline's handle as it stands at the step where the methods
// part, and at the step where reading the forms back begins.
void StepWalkView::placeMarks()
{
    const auto centre = [this](std::optional<std::size_t> step) -> std::optional<int> {
        if (!step)
            return std::nullopt;
        QStyleOptionSlider option;
        option.initFrom(timeline);
        option.orientation = Qt::Horizontal;
        option.minimum = timeline->minimum();
        option.maximum = timeline->maximum();
        option.sliderPosition = static_cast<int>(*step);
        option.sliderValue = static_cast<int>(*step);
        const QRect handle =
            timeline->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, timeline);
        return timeline->x() + handle.center().x();
    };
    const std::optional<int> parting = centre(model->partingStep());
    const std::optional<int> reading = centre(model->readingStart());
    partingMark->setVisible(parting.has_value());
    readingMark->setVisible(reading.has_value());
    partingMark->adjustSize();
    readingMark->adjustSize();
    const QRect row = placed(layout::walk::partingMark);
    const layout::TimelineMarks marks = layout::timelineMarks(
        parting ? &*parting : nullptr, partingMark->width(), reading ? &*reading : nullptr, readingMark->width(),
        scaled(layout::walk::partingMarkArrow), row.left(), row.left() + row.width());
    partingMark->move(marks.parting, row.top());
    readingMark->move(marks.reading, row.top());
}

void StepWalkView::setPlayInterval(int milliseconds)
{
    player->setInterval(milliseconds);
}

void StepWalkView::hideEvent(QHideEvent *event)
{
    cursor.pause();
    followMove(false);
    QWidget::hideEvent(event);
}

void StepWalkView::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}
