/*
 * Lets Qt show a control's tooltip, then moves it to where it hides as little as possible of what
 * the user needs. The tooltip's frame, the screen's free area and the widgets to spare are
 * gathered as plain rectangles in global coordinates, and layout::tooltipPlace answers with a
 * position and a height.
 */
#include "window/qt/clear_tooltip.h"

#include "words/tooltip_place.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

namespace {

layout::Rect asRect(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

// Where a widget is on the screen, its frame included for a window.
QRect onScreen(const QWidget &widget)
{
    if (widget.isWindow())
        return widget.frameGeometry();
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

// The label Qt shows a tooltip in, while it shows.
QWidget *shownTooltip()
{
    // Qt's tooltip class is private, so it can only be recognised by its name.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

void ClearTooltip::show(const QHelpEvent &event, QWidget *control) const
{
    QToolTip::showText(event.globalPos(), control->toolTip(), control, {}, control->toolTipDuration());
    QWidget *tooltip = shownTooltip();
    if (!tooltip)
        return;
    // Lets the mouse reach whatever lies under the tooltip.
    if (QWindow *window = tooltip->windowHandle())
        window->setFlag(Qt::WindowTransparentForInput);
    const QScreen *screen = control->screen();
    const QRect shown = tooltip->frameGeometry();
    layout::TooltipRoom room{asRect(screen->availableGeometry()),
                             shown.width(),
                             shown.height(),
                             {shown.x(), shown.y()},
                             {},
                             {},
                             shown.height()};
    for (const QPointer<QWidget> &kept : keptClear)
        if (kept && kept->isVisible())
            room.keepClear.push_back(asRect(onScreen(*kept)));
    // The widgets under the pointer and with the focus. A whole window is left out, as sparing it
    // would rule out everything inside it.
    for (const QWidget *used : {QApplication::widgetAt(QCursor::pos()), QApplication::focusWidget()})
        if (used && used != tooltip && !used->isWindow())
            room.neverCover.push_back(asRect(onScreen(*used)));
    const layout::TooltipPlace at = layout::tooltipPlace(room);
    tooltip->move(at.left, at.top); // where its frame, if any, goes
    // Both heights include the frame, so only their difference is taken off: a frame of 100
    // allowed 80 makes the widget 20 shorter.
    if (at.height < shown.height())
        tooltip->resize(tooltip->width(), tooltip->height() - (shown.height() - at.height));
}
