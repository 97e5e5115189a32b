/*
 * Paints a TreePicture scaled to the widget's height and presents it to screen readers as a
 * graphic. setTrees stores the picture, sets the accessible name and description from it and asks
 * for a repaint, and paintEvent draws from what was stored. The accessible role comes from a
 * factory that the constructor registers with QAccessible.
 */
#include "window/qt/tree_drawing.h"

#include "window/qt/qt_bridge.h"
#include "words/walk_layout.h"

#include "window/qt/accessible_interface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace {

class TreeInterface : public QAccessibleWidget {
public:
    explicit TreeInterface(QWidget *drawing) : QAccessibleWidget(drawing, QAccessible::Graphic) {}
};

// The class name is ignored and the cast decides. Null for another kind of object lets QAccessible
// go on to its other factories.
QAccessibleInterface *treeInterface(const QString &, QObject *object)
{
    auto *drawing = qobject_cast<TreeDrawing *>(object);
    return drawing ? new TreeInterface(drawing) : nullptr;
}

} // namespace

TreeDrawing::TreeDrawing(QWidget *parent) : QWidget(parent)
{
    // The static's initialiser runs once, for the first TreeDrawing made; the comma gives the void
    // call a value to store.
    static const bool factoryInstalled = (QAccessible::installFactory(&treeInterface), true);
    Q_UNUSED(factoryInstalled);
    askFactoriesAgain(this, QAccessible::Graphic);
    setFocusPolicy(Qt::TabFocus);
}

void TreeDrawing::setTrees(const TreePicture &trees)
{
    shown = trees;
    setAccessibleName(fromView(shown.name));
    setAccessibleDescription(fromView(shown.description));
    update();
}

void TreeDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Grown with the place the walk gives the trees.
    const double scale = static_cast<double>(height()) / logicalPixels(layout::walk::tree::area.height);
    const auto at = [scale](int twips) { return logicalPixels(twips) * scale; };
    const auto box = [&at](const layout::Rect &r) { return QRectF(at(r.left), at(r.top), at(r.width), at(r.height)); };
    const QPalette colours = palette();
    // At scale 2 the pens are 2 and 6 pixels wide; at 0.5 they stop at 1 and 3, so a marked shape
    // still stands out.
    const double thin = std::max(1.0, scale), thick = std::max(3.0, 3 * scale);

    // Lines go first, so that the filled shapes painted later cover their ends.
    painter.setPen(QPen(colours.color(QPalette::WindowText), thin));
    for (const TreeLine &line : shown.lines)
        painter.drawLine(QPointF(at(line.from.x), at(line.from.y)), QPointF(at(line.to.x), at(line.to.y)));
    if (shown.outline) {
        painter.setPen(QPen(colours.color(QPalette::WindowText), thin * 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        const double radius = at(layout::walk::tree::outlineRadius);
        painter.drawRoundedRect(box(*shown.outline), radius, radius);
    }
    for (const TreeShape &shape : shown.shapes) {
        const QRectF r = box(shape.box);
        painter.setPen(QPen(colours.color(QPalette::WindowText), shape.marked ? thick : thin));
        painter.setBrush(shape.marked ? colours.color(QPalette::Highlight) : colours.color(QPalette::Base));
        QRectF label = r;
        switch (shape.kind) {
        // A pen straddles its path, so without the inset half of a thin outline would fall outside
        // the box.
        case TreeShape::Kind::Node: painter.drawEllipse(r.adjusted(thin, thin, -thin, -thin)); break;
        case TreeShape::Kind::Cut: {
            const double base = r.top() + at(layout::walk::tree::triangleHeight);
            // The apex is at the top centre and the base triangleHeight below it; what remains of
            // the box under the base holds the label.
            const QPointF corners[] = {{r.center().x(), r.top()}, {r.right() - thin, base}, {r.left() + thin, base}};
            painter.drawPolygon(corners, 3);
            label.setTop(base);
            break;
        }
        case TreeShape::Kind::More: break;
        }
        // A node's label inside its circle; a triangle's under it.
        const bool inside = shape.kind == TreeShape::Kind::Node;
        // Only a node's label lies on the shape's fill. A marked triangle's label stands on the
        // window's background, where HighlightedText might not be readable.
        painter.setPen(colours.color(!inside        ? QPalette::WindowText
                                     : shape.marked ? QPalette::HighlightedText
                                                    : QPalette::Text));
        painter.drawText(label, Qt::AlignCenter, fromView(shape.label));
    }
    // A widget that paints itself has to draw its own focus cue.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
