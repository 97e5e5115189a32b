/*
 * Keeps a copy of a walk's stack and paints it as boxes rising from the widget's bottom edge,
 * scaled to the widget's height. setStack() stores the data, updates the accessible texts and asks
 * for a repaint; paintEvent() works only from what was stored, the size and the palette.
 */
#include "window/qt/stack_drawing.h"

#include "words/captions.h"
#include "window/qt/qt_bridge.h"
#include "words/walk_layout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

StackDrawing::StackDrawing(QWidget *parent) : QWidget(parent) {}

void StackDrawing::setStack(const WalkStack &stack, bool operandStack)
{
    // Copied, since painting happens later, when the caller's stack may be gone.
    shown = stack;
    operands = operandStack;
    setAccessibleName(fromView(operands ? captions::operandStackHeading : captions::stackHeading));
    setAccessibleDescription(fromView(shown.description));
    update();
}

void StackDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The boxes grow with the place the walk gives the stack.
    const double scale = static_cast<double>(height()) / logicalPixels(layout::walk::stack.height);
    // Converts to pixels first, then scales and rounds: 300 twips are 20 pixels, and at a scale of
    // 1.5 they become 30.
    const auto scaled = [scale](int twips) { return static_cast<int>(std::lround(logicalPixels(twips) * scale)); };
    const int boxWidth = scaled(operands ? layout::walk::reading::boxWidth : layout::walk::boxWidth);
    const int boxHeight = scaled(layout::walk::boxHeight);
    const QPalette colours = palette();
    int bottom = height() - 1;
    // Entry 0 is drawn lowest and each following one a box height higher. An empty stack draws
    // nothing, and boxes beyond the widget's top edge are cut off.
    for (std::size_t i = 0; i < shown.boxes.size(); ++i) {
        const QRect box(0, bottom - boxHeight, boxWidth, boxHeight);
        const bool top = i + 1 == shown.boxes.size();
        // The top box's outline grows with the scale but never falls below 3: a scale of 2 gives
        // 6, a scale of 0.5 still 3. Being drawn last, it lies over the edge of the box below.
        painter.setPen(QPen(colours.color(QPalette::WindowText), top ? std::max(3.0, 3 * scale) : 1));
        painter.setBrush(top ? colours.color(QPalette::Highlight) : colours.color(QPalette::Base));
        painter.drawRect(box.adjusted(1, 1, -1, -1));
        painter.setPen(top ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::Text));
        // An entry too wide for its box keeps its end, where its value is.
        const QRect inside = box.adjusted(4, 0, -4, 0);
        painter.drawText(inside, Qt::AlignCenter,
                         painter.fontMetrics().elidedText(fromView(shown.boxes[i]), Qt::ElideLeft, inside.width()));
        if (top) {
            // The pen goes back to the window's text colour, because this label stands beside the
            // box on the window's background, not on the highlight. It gets the width left over to
            // the right of the box.
            painter.setPen(colours.color(QPalette::WindowText));
            painter.drawText(QRect(boxWidth + 4, box.top(), width() - boxWidth - 4, boxHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, fromView(captions::stackTop));
        }
        bottom -= boxHeight;
    }
}
