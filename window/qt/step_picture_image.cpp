/*
 * Paints a StepPicture's items onto a white image of the picture's size and returns it. Text items
 * are drawn and finished first in the loop body; the others share one setting of pen, brush and
 * inset rectangle before their kind is chosen. Coordinates are used as pixels without scaling.
 */
#include "window/qt/step_picture_image.h"

#include "window/qt/qt_bridge.h"

#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

namespace {

QColor colourOf(const PictureColour &c)
{
    return {c.red, c.green, c.blue};
}

// A shape's outline inside its box, as the words place it.
QRectF insideStroke(const PictureItem &item)
{
    // A pen is centred on the outline, so half its width would fall outside. With a stroke of 2, a
    // box of 10 by 10 at 0,0 is drawn from 1,1 with 8 by 8, and the stroke fills it exactly to its
    // edge.
    const double half = item.stroke / 2.0;
    return QRectF(item.box.left, item.box.top, item.box.width, item.box.height).adjusted(half, half, -half, -half);
}

} // namespace

QImage stepPictureImage(const StepPicture &picture, const QFont &font)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Later items cover earlier ones, so the order of the list matters.
    for (const PictureItem &item : picture.items) {
        const QColor colour = colourOf(item.colour);
        if (item.kind == PictureItem::Kind::Text) {
            // A fresh copy for each item, so that one text's size or bold does not carry over to
            // the next. The pixel size replaces whatever size the given font had.
            QFont shown = font;
            shown.setPixelSize(item.fontPixels);
            shown.setBold(item.bold);
            painter.setFont(shown);
            painter.setPen(colour);
            const Qt::Alignment across = item.align == PictureAlign::Centre  ? Qt::AlignHCenter
                                         : item.align == PictureAlign::Right ? Qt::AlignRight
                                                                             : Qt::AlignLeft;
            // Wrapped text runs down from the top of its box; a single line is centred vertically.
            const int flags = across | (item.wrapped ? Qt::AlignTop | Qt::TextWordWrap : Qt::AlignVCenter);
            painter.drawText(QRect(item.box.left, item.box.top, item.box.width, item.box.height), flags,
                             fromView(item.text));
            continue;
        }
        QPen pen(colour, item.stroke, item.dashed ? Qt::DashLine : Qt::SolidLine);
        // Qt draws a pen of width 0 as a line one pixel wide, so an item without a stroke needs
        // NoPen to have no outline.
        painter.setPen(item.stroke > 0 ? pen : QPen(Qt::NoPen));
        painter.setBrush(item.fill ? QBrush(colourOf(*item.fill)) : QBrush(Qt::NoBrush));
        const QRectF r = insideStroke(item);
        switch (item.kind) {
        case PictureItem::Kind::Box:
            if (item.radius > 0)
                painter.drawRoundedRect(r, item.radius, item.radius);
            else
                painter.drawRect(r);
            break;
        case PictureItem::Kind::Ellipse: painter.drawEllipse(r); break;
        case PictureItem::Kind::Triangle: {
            // The apex is the middle of the top edge, followed by the two lower corners.
            const QPointF corners[] = {{r.center().x(), r.top()}, r.bottomRight(), r.bottomLeft()};
            painter.drawPolygon(corners, 3);
            break;
        }
        // Runs between the box's own corners, not those of r: a horizontal line has height 0, and
        // the inset for a stroke of 2 would make that -2.
        case PictureItem::Kind::Line:
            painter.drawLine(QPointF(item.box.left, item.box.top),
                             QPointF(item.box.left + item.box.width, item.box.top + item.box.height));
            break;
        // Text has already left the loop body above; the case only completes the switch.
        case PictureItem::Kind::Text: break;
        }
    }
    return image;
}
