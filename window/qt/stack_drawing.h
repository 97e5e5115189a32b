#pragma once

// A stack of the walk drawn as a column of boxes, bottom first, the top one
// marked: the operator stack's one-character boxes, or the operand stack's
// boxes wide enough for what each entry reads as. Its accessible
// description says the same in words.

#include "words/walk/reading_walk.h"

#include <QWidget>

class StackDrawing : public QWidget {
public:
    explicit StackDrawing(QWidget *parent);

    // operands: the stack of reading a form back.
    void setStack(const WalkStack &shown, bool operands);
    const WalkStack &stack() const { return shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WalkStack shown;
    bool operands = false;
};
