#include "window/qt/step_walk_view.h"

#include "window/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/qt_bridge.h"
#include "window/walk_layout.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

QRect inColumn(int column, const layout::Rect &r)
{
    return logicalPixels(layout::Rect{column + r.left, r.top, r.width, r.height});
}

QLabel *plainLabel(QWidget *parent, const QRect &place, bool wrapped)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // the user's text is only ever text
    label->setGeometry(place);
    label->setWordWrap(wrapped);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// An operator stack as a column of boxes, bottom first, the top one marked.
class StackDrawing : public QWidget {
public:
    explicit StackDrawing(QWidget *parent) : QWidget(parent) { setFont(interfaceFont(layout::walk::detailPoints)); }

    void setStack(const WalkStack &shown)
    {
        stack = shown;
        setAccessibleName(fromView(captions::stackHeading));
        setAccessibleDescription(fromView(shown.description));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int boxWidth = logicalPixels(layout::walk::boxWidth);
        const int boxHeight = logicalPixels(layout::walk::boxHeight);
        const QPalette colours = palette();
        int bottom = height() - 1;
        for (std::size_t i = 0; i < stack.boxes.size(); ++i) {
            const QRect box(0, bottom - boxHeight, boxWidth, boxHeight);
            const bool top = i + 1 == stack.boxes.size();
            painter.setPen(QPen(colours.color(QPalette::WindowText), top ? 3 : 1));
            painter.setBrush(top ? colours.color(QPalette::Highlight) : colours.color(QPalette::Base));
            painter.drawRect(box.adjusted(1, 1, -1, -1));
            painter.setPen(top ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::Text));
            painter.drawText(box, Qt::AlignCenter, fromView(stack.boxes[i]));
            if (top) {
                painter.setPen(colours.color(QPalette::WindowText));
                painter.drawText(QRect(boxWidth + 4, box.top(), width() - boxWidth - 4, boxHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, fromView(captions::stackTop));
            }
            bottom -= boxHeight;
        }
    }

private:
    WalkStack stack;
};

struct StepWalkView::Column {
    Column(QWidget *parent, int left, std::u16string_view name)
        : heading(plainLabel(parent, inColumn(left, layout::walk::heading), false)), stack(new StackDrawing(parent)),
          action(plainLabel(parent, inColumn(left, layout::walk::action), true)),
          output(plainLabel(parent, inColumn(left, layout::walk::output), true))
    {
        heading->setText(fromView(name));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        stack->setGeometry(inColumn(left, layout::walk::stack));
    }

    void show(const WalkMethod *method, std::u16string_view absent)
    {
        stack->setVisible(method != nullptr);
        output->setVisible(method != nullptr);
        if (!method) {
            action->setText(fromView(absent));
            return;
        }
        stack->setStack(method->stack);
        action->setText(fromView(method->row.action));
        output->setText(fromView(method->output));
    }

    QLabel *heading;
    StackDrawing *stack;
    QLabel *action;
    QLabel *output;
};

StepWalkView::StepWalkView(QWidget *owner, Announcer *voice)
    : QWidget(owner, Qt::Tool), announcer(voice), before(plainLabel(this, {}, false)),
      read(plainLabel(this, {}, false)), after(plainLabel(this, {}, false)),
      program(std::make_unique<Column>(this, layout::walk::programColumn, captions::programColumn)),
      textbook(std::make_unique<Column>(this, layout::walk::textbookColumn, captions::textbookColumn)),
      note(plainLabel(this, logicalPixels(layout::walk::note), true)), timeline(new QSlider(Qt::Horizontal, this)),
      previous(new QPushButton(fromView(captions::previousStep), this)),
      playButton(new QPushButton(fromView(captions::play), this)),
      next(new QPushButton(fromView(captions::nextStep), this)),
      position(plainLabel(this, logicalPixels(layout::walk::position), false)),
      closeButton(new QPushButton(fromView(captions::closeWalk), this)), partingMark(plainLabel(this, {}, false)),
      player(new QTimer(this))
{
    setObjectName(QStringLiteral("walk"));
    setWindowTitle(fromView(captions::walk));
    setAccessibleName(fromView(captions::walk));
    setFixedSize(logicalPixels(layout::walk::width), logicalPixels(layout::walk::height));
    setFont(interfaceFont());
    const QFont details = interfaceFont(layout::walk::detailPoints);
    const QList<QWidget *> detailed = {program->action, program->output, textbook->action, textbook->output, note,
                                       position,        partingMark,     previous,         playButton,       next,
                                       closeButton};
    for (QWidget *w : detailed)
        w->setFont(details);

    // The text: what came before, the character read marked, what follows.
    const QRect text = logicalPixels(layout::walk::text);
    const int cell = text.height();
    before->setGeometry(text.left(), text.top(), text.width() / 2 - cell, cell);
    before->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    read->setGeometry(text.left() + text.width() / 2 - cell, text.top(), 2 * cell, cell);
    read->setAlignment(Qt::AlignCenter);
    read->setAutoFillBackground(true);
    read->setBackgroundRole(QPalette::Highlight);
    read->setForegroundRole(QPalette::HighlightedText);
    after->setGeometry(text.left() + text.width() / 2 + cell, text.top(), text.width() / 2 - cell, cell);
    after->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    position->setAlignment(Qt::AlignCenter);

    read->setObjectName(QStringLiteral("read"));
    note->setObjectName(QStringLiteral("note"));
    position->setObjectName(QStringLiteral("position"));
    partingMark->setObjectName(QStringLiteral("partingMark"));
    timeline->setObjectName(QStringLiteral("timeline"));
    timeline->setGeometry(logicalPixels(layout::walk::timeline));
    timeline->setPageStep(1);
    const std::pair<QPushButton *, layout::Rect> buttons[] = {{previous, layout::walk::previous},
                                                              {playButton, layout::walk::play},
                                                              {next, layout::walk::next},
                                                              {closeButton, layout::walk::close}};
    for (const auto &[button, place] : buttons) {
        button->setGeometry(logicalPixels(place));
        button->setAutoDefault(false);
    }
    previous->setObjectName(QStringLiteral("previous"));
    playButton->setObjectName(QStringLiteral("play"));
    next->setObjectName(QStringLiteral("next"));
    closeButton->setObjectName(QStringLiteral("close"));
    setTabOrder(timeline, previous);
    setTabOrder(previous, playButton);
    setTabOrder(playButton, next);
    setTabOrder(next, closeButton);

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

void StepWalkView::walk(std::u16string_view converted)
{
    model = std::make_unique<StepWalk>(converted);
    cursor = WalkCursor(model->stepCount());
    followMove(false);
    const QSignalBlocker quiet(timeline);
    timeline->setRange(1, static_cast<int>(model->stepCount()));
    // Quietly: a new conversion is announced as such.
    show(model->step(1));
    placePartingMark();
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
    before->setText(fromView(step.text.before));
    read->setText(fromView(step.text.read));
    read->setVisible(!step.text.read.empty());
    after->setText(fromView(step.text.after));
    program->show(&step.program, {});
    textbook->show(step.textbook ? &*step.textbook : nullptr, step.textbookNote);
    textbook->heading->setVisible(model->compared());
    note->setText(fromView(step.note));
    position->setText(fromView(step.position));
    const QSignalBlocker quiet(timeline);
    timeline->setValue(static_cast<int>(step.number));
    timeline->setAccessibleName(fromView(model->timelineText(step.number)));
    previous->setEnabled(step.number > 1);
    next->setEnabled(step.number < model->stepCount());
}

// Under the timeline's handle as it stands at the parting step.
void StepWalkView::placePartingMark()
{
    const std::optional<std::size_t> parting = model->partingStep();
    partingMark->setVisible(parting.has_value());
    if (!parting)
        return;
    partingMark->setText(fromView(captions::partingMark));
    partingMark->adjustSize();
    QStyleOptionSlider option;
    option.initFrom(timeline);
    option.orientation = Qt::Horizontal;
    option.minimum = timeline->minimum();
    option.maximum = timeline->maximum();
    option.sliderPosition = static_cast<int>(*parting);
    option.sliderValue = static_cast<int>(*parting);
    const QRect handle =
        timeline->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, timeline);
    const QRect mark = logicalPixels(layout::walk::partingMark);
    const int middle = timeline->x() + handle.center().x();
    partingMark->move(std::clamp(middle - logicalPixels(layout::walk::partingMarkArrow), mark.left(),
                                 mark.right() - partingMark->width()),
                      mark.top());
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
