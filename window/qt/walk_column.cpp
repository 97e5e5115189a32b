/*
 * Builds and fills one method's column, along with the label helpers that the stage's text row
 * shares. Every part is a child of the parent widget, and the column only keeps pointers to them.
 * layOut shifts column-relative rectangles by left before placing them. show sets texts, drawings
 * and visibility for a step, while draw changes the drawings alone and leaves the rest to its
 * caller.
 */
#include "window/qt/walk_column.h"

#include "window/qt/qt_bridge.h"
#include "window/qt/stack_drawing.h"
#include "window/qt/tree_drawing.h"

#include <QLabel>
#include <QWidget>

#include <initializer_list>

QLabel *plainLabel(QWidget *parent, bool wrapped)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // the user's text is only ever text
    label->setWordWrap(wrapped);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void markText(QLabel *before, QLabel *read, QLabel *after)
{
    // Replaces the top-left alignment that plainLabel gave, so the neighbouring texts run up
    // against the box from both sides.
    before->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    read->setAlignment(Qt::AlignCenter);
    read->setFrameShape(QFrame::Box);
    read->setLineWidth(2);
    after->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void placeMarkedText(const QRect &text, QLabel *before, QLabel *read, QLabel *after)
{
    const int cell = text.height();
    // Multiplied before dividing, because the integer division would otherwise lose the fraction
    // of the scale.
    const int inset = cell * layout::walk::readBoxInset / layout::walk::text.height;
    // The box is two cells wide around the middle. For a row at left 0, 400 wide and 20 high,
    // before covers 0 to 180, the box 180 to 220 and after 220 to 400.
    before->setGeometry(text.left(), text.top(), text.width() / 2 - cell, cell);
    read->setGeometry(text.left() + text.width() / 2 - cell, text.top() + inset, 2 * cell, cell - 2 * inset);
    after->setGeometry(text.left() + text.width() / 2 + cell, text.top(), text.width() / 2 - cell, cell);
}

WalkColumn::WalkColumn(QWidget *parent, int columnLeft, std::u16string_view name, const QString &objectName)
    : left(columnLeft), heading(plainLabel(parent, false)), stack(new StackDrawing(parent)),
      trees(new TreeDrawing(parent)), action(plainLabel(parent, true)), output(plainLabel(parent, true)),
      before(plainLabel(parent, false)), read(plainLabel(parent, false)), after(plainLabel(parent, false))
{
    heading->setText(fromView(name));
    stack->setObjectName(objectName + QStringLiteral("Stack"));
    trees->setObjectName(objectName + QStringLiteral("Trees"));
    // Hidden explicitly, so that showing the parent doesn't bring the trees up over the stack.
    trees->hide();
    action->setObjectName(objectName + QStringLiteral("Action"));
    output->setObjectName(objectName + QStringLiteral("Output"));
    read->setObjectName(objectName + QStringLiteral("FormRead"));
    markText(before, read, after);
}

void WalkColumn::layOut(const std::function<QRect(const layout::Rect &)> &place, const QFont &font, const QFont &bold)
{
    // The layout's rectangles are relative to the column: with left at 100, a part at 20 is placed
    // from 120.
    const auto inColumn = [&](const layout::Rect &r) { return place({left + r.left, r.top, r.width, r.height}); };
    heading->setGeometry(inColumn(layout::walk::heading));
    heading->setFont(bold);
    stack->setGeometry(inColumn(layout::walk::stack));
    trees->setGeometry(inColumn(layout::walk::tree::area));
    action->setGeometry(inColumn(layout::walk::action));
    output->setGeometry(inColumn(layout::walk::output));
    placeMarkedText(inColumn(layout::walk::reading::form), before, read, after);
    for (QWidget *part : std::initializer_list<QWidget *>{stack, trees, action, output, before, read, after})
        part->setFont(font);
}

void WalkColumn::setShown(bool shown)
{
    // Showing turns on the stack and the trees together, as well as the marked form, so the step's
    // own visibility has to be set afterwards.
    for (QWidget *part : std::initializer_list<QWidget *>{heading, stack, trees, action, output, before, read, after})
        part->setVisible(shown);
}

void WalkColumn::draw(const WalkMethod *method, bool reading)
{
    // Without a method the drawings keep their last content; hiding them is up to the caller.
    if (!method)
        return;
    stack->setStack(method->stack, reading);
    if (method->trees)
        trees->setTrees(*method->trees);
}

void WalkColumn::show(const WalkMethod *method, std::u16string_view absent, bool reading)
{
    heading->setVisible(true);
    action->setVisible(true);
    // The stack and the trees take turns: a step that has trees hides the stack, and with no
    // method both are hidden.
    stack->setVisible(method && !method->trees);
    trees->setVisible(method && method->trees);
    output->setVisible(method != nullptr);
    for (QLabel *part : {before, after})
        part->setVisible(method && reading);
    // The action label carries the reason for the missing method, and the return keeps the code
    // below from dereferencing null.
    if (!method) {
        action->setText(fromView(absent));
        read->setVisible(false);
        return;
    }
    stack->setStack(method->stack, reading);
    if (method->trees)
        trees->setTrees(*method->trees);
    action->setText(fromView(method->row.action));
    output->setText(fromView(method->output));
    before->setText(fromView(method->form.before));
    read->setText(fromView(method->form.read));
    // With nothing being read at this step, the box would be empty, so it is hidden while before
    // and after stay.
    read->setVisible(reading && !method->form.read.empty());
    after->setText(fromView(method->form.after));
}
