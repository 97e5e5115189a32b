// The learning window laid out as the layout places it, grown with its
// window, and its place beside Form1.

#include "window/qt/learning_window.h"

#include "window/qt/qt_bridge.h"
#include "window/qt/step_stage.h"
#include "words/walk_layout.h"

#include <QPushButton>
#include <QScreen>

#include <cmath>

// Everything where the layout puts it, in the window's font, both scaled as
// much as the window has grown beyond its default size.
void LearningWindow::layOut()
{
    scale =
        layout::walkScale(width(), height(), logicalPixels(layout::walk::width), logicalPixels(layout::walk::height));
    // Centred in whatever the scale leaves over.
    origin = QPoint((width() - scaled(layout::walk::width)) / 2, (height() - scaled(layout::walk::height)) / 2);
    const Placer place = [this](const layout::Rect &r) {
        return QRect(origin.x() + scaled(r.left), origin.y() + scaled(r.top), scaled(r.width), scaled(r.height));
    };
    const QFont font = interfaceFont(layout::fontPoints * scale);
    QFont bold = font;
    bold.setBold(true);
    setFont(font);
    stage->layOut(place, font, bold);
    for (const Tab &tab : views) {
        tab.button->setGeometry(place(tab.at));
        tab.button->setFont(font);
    }
    closeButton->setGeometry(place(layout::walk::close));
    closeButton->setFont(font);
    for (const Tab &tab : views)
        tab.view->layOut(place, font, bold);
}

int LearningWindow::scaled(int twips) const
{
    return static_cast<int>(std::lround(logicalPixels(twips) * scale));
}

void LearningWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void LearningWindow::place()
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
