// The walk laid out as the layout places it, grown with its window; its
// place beside Form1; the timeline's marks.

#include "window/qt/practice_controls.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_controls.h"
#include "window/qt/step_walk_view.h"
#include "window/qt/walk_column.h"
#include "window/walk_layout.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

// Everything where the layout puts it, in the window's font, both scaled as
// much as the walk has grown beyond its default size.
void StepWalkView::layOut()
{
    // The order matters: scale has to be set before origin, because scaled() reads scale, and both
    // before the first rectangle is placed, because placed() adds origin to scaled lengths. The
    // parts placed below sit in one default-sized layout magnified as a whole, so a new part needs
    // its place given in that layout's units.
    scale =
        layout::walkScale(width(), height(), logicalPixels(layout::walk::width), logicalPixels(layout::walk::height));
    // Centred in whatever the scale leaves over.
    origin = QPoint((width() - scaled(layout::walk::width)) / 2, (height() - scaled(layout::walk::height)) / 2);
    const auto place = [this](const layout::Rect &r) { return placed(r); };
    // The point size grows by the same factor as the rectangles, so text keeps its proportion to
    // the box that holds it.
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
    // Both sets of mode controls are laid out whichever mode is showing, so a switch of mode finds
    // them already at the right size.
    practiceControls->layOut(place, font);
    quizControls->layOut(place, font);
    // Practising or quizzing, the timeline and its marks give way.
    if (model && walking())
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

void StepWalkView::place()
{
    // The owner is used without a test, so the view must have a parent widget.
    const QWidget *owner = parentWidget();
    const QRect form = owner->frameGeometry();
    const QScreen *screen = owner->screen();
    // With no screen to ask, the free area becomes this window's own size at the form's top-left
    // corner, which still gives the placing a rectangle to work in.
    const QRect available = screen ? screen->availableGeometry() : QRect(form.topLeft(), size());
    const layout::Point at = layout::walkPlace(
        {form.left(), form.top(), form.width(), form.height()}, width(), height(),
        {available.left(), available.top(), available.width(), available.height()}, logicalPixels(layout::walk::gap));
    move(at.x, at.y);
}

// Under the timeline's handle as it stands at the step where the methods
// part, and at the step where reading the forms back begins.
void StepWalkView::placeMarks()
{
    // Asks the style where the handle would stand at a given step, without moving the slider. The
    // style answers in the slider's own coordinates, so the slider's x is added: a slider at 40
    // with its handle centred on 100 gives 140. No step gives no position.
    const auto centre = [this](std::optional<std::size_t> step) -> std::optional<int> {
        if (!step)
            return std::nullopt;
        QStyleOptionSlider option;
        // This fills in the general widget state, not what is particular to a slider, so range,
        // orientation and position have to be set by hand. The range must already be the current
        // walk's, or the handle lands at the wrong fraction of the groove.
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
    // The widths are read just below, so the labels are first shrunk to their text in the font
    // layOut() gave them.
    partingMark->adjustSize();
    readingMark->adjustSize();
    const QRect row = placed(layout::walk::partingMark);
    // A null pointer stands for a mark that has no step. The others point into the optionals
    // above, which outlive the call.
    const layout::TimelineMarks marks = layout::timelineMarks(
        parting ? &*parting : nullptr, partingMark->width(), reading ? &*reading : nullptr, readingMark->width(),
        scaled(layout::walk::partingMarkArrow), row.left(), row.left() + row.width());
    partingMark->move(marks.parting, row.top());
    readingMark->move(marks.reading, row.top());
}
