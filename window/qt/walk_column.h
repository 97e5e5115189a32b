#pragma once

// One method's column of the walk, read top to bottom: its heading, what its
// step did, its stack and its output; reading the form back, the form with
// the character read marked on the text's row above. It is placed by the
// walk and shows the step it is given.

#include "words/walk/reading_walk.h"
#include "words/walk_layout.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <string_view>

class QLabel;
class QWidget;
class StackDrawing;
class TreeDrawing;

// A label that shows its text as text, never as markup.
QLabel *plainLabel(QWidget *parent, bool wrapped);

// A text with its character read marked: what came before, right-aligned
// up to the mark in the middle, then what follows.
void markText(QLabel *before, QLabel *read, QLabel *after);
void placeMarkedText(const QRect &text, QLabel *before, QLabel *read, QLabel *after);

class WalkColumn {
public:
    // Its parts, children of parent, named after objectName ("program").
    WalkColumn(QWidget *parent, int columnLeft, std::u16string_view name, const QString &objectName);

    // Where the layout puts each part, through place, in font.
    void layOut(const std::function<QRect(const layout::Rect &)> &place, const QFont &font, const QFont &bold);
    // The method's step, or, with none, why (absent).
    void show(const WalkMethod *method, std::u16string_view absent, bool reading);
    // The whole column shown or hidden (the practice takes its place).
    void setShown(bool shown);

    int left;
    QLabel *heading;
    StackDrawing *stack;
    TreeDrawing *trees; // in the stack's place at the reading's last step
    QLabel *action;
    QLabel *output;
    QLabel *before, *read, *after;
};
