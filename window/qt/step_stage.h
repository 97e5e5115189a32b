#pragma once

// What the walk and the practice both show a step on, made once by the
// learning window and handed to both: the text with the character read
// marked, this program's column and the textbook's, the note under them,
// the next button and the position. The quiz shows none of it but the
// position.

#include "window/qt/placed_tab.h"
#include "words/walk_layout.h"

#include <memory>

class QLabel;
class QPushButton;
class QWidget;
class WalkColumn;

struct StepStage {
    explicit StepStage(QWidget *window);
    ~StepStage();

    void layOut(const Placer &place, const QFont &font, const QFont &bold);
    // Everything but the position shown (each part as the step drawn next
    // sets it), or hidden.
    void setShown(bool shown);
    // The text's row as given.
    void showText(std::u16string_view before, std::u16string_view read, std::u16string_view after);
    // The note in the walk's place or in the practice's taller one.
    void placeNote(const layout::Rect &room);

    QLabel *before, *read, *after;
    std::unique_ptr<WalkColumn> program, textbook;
    QLabel *note;
    QPushButton *next;
    QLabel *position;
    Placer placed;
    layout::Rect noteRoom = layout::walk::note;
};
