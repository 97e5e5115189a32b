// The walk's own controls where the layout puts them, and the timeline's
// marks under its handle.

#include "window/qt/step_walk_view.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <initializer_list>
#include <optional>
#include <utility>

void StepWalkView::layOut(const Placer &place, const QFont &font, const QFont &)
{
    placed = place;
    const std::pair<QWidget *, layout::Rect> controls[] = {{timeline, layout::walk::timeline},
                                                           {previous, layout::walk::previous},
                                                           {playButton, layout::walk::play},
                                                           {copyButton, layout::walk::copyPicture}};
    for (const auto &[control, at] : controls)
        control->setGeometry(place(at));
    for (QWidget *w : std::initializer_list<QWidget *>{partingMark, readingMark, previous, playButton, copyButton})
        w->setFont(font);
    pictureFont = font;
    // Practising or quizzing, the timeline and its marks give way.
    if (model && open)
        placeMarks();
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
    partingMark->adjustSize();
    readingMark->adjustSize();
    const QRect row = placed(layout::walk::partingMark);
    const int arrow = placed({0, 0, layout::walk::partingMarkArrow, 0}).width();
    const layout::TimelineMarks marks =
        layout::timelineMarks(parting ? &*parting : nullptr, partingMark->width(), reading ? &*reading : nullptr,
                              readingMark->width(), arrow, row.left(), row.left() + row.width());
    partingMark->move(marks.parting, row.top());
    readingMark->move(marks.reading, row.top());
}
