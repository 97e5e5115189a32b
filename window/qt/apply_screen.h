#pragma once

// A screen applied through the view's table of its widgets, one a control
// in the order of the control's enum (null where this window has no such
// widget). The focus is handed on first, so that it never falls out of the
// window when the widget that held it hides.

#include "window/qt/qt_bridge.h"
#include "words/screen.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <array>
#include <cstddef>

inline void applyControl(QWidget *widget, const ControlState &state)
{
    if (state.text) {
        const QString text = fromView(*state.text);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setText(text);
        else if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(text);
        else if (auto *box = qobject_cast<QLineEdit *>(widget); box && box->text() != text)
            box->setText(text);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable())
        button->setChecked(state.checked);
    widget->setEnabled(state.enabled);
    static constexpr const char *marks[] = {"", "right", "chosen", "chosenWrong"};
    const QVariant mark(QString::fromLatin1(marks[static_cast<std::size_t>(state.mark)]));
    if (widget->property("mark") != mark) {
        widget->setProperty("mark", mark);
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
    widget->setVisible(state.shown);
}

template <class Control>
void applyScreen(const std::array<QWidget *, Screen<Control>::size> &table, const Screen<Control> &screen)
{
    if (screen.focus) {
        if (QWidget *to = table[static_cast<std::size_t>(*screen.focus)]) {
            applyControl(to, screen[*screen.focus]);
            to->setFocus();
        }
    }
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i])
            applyControl(table[i], screen.controls[i]);
}
