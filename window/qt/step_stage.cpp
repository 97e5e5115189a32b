/*
 * Creates the stage's labels, button and two columns in one window, then lets callers place, hide
 * and fill them. layOut keeps the placer it is given, and placeNote reuses it, so the note can
 * change rooms between layouts. The labels and the button are children of the window, which
 * deletes them, while the two WalkColumn objects belong to the stage itself.
 */
#include "window/qt/step_stage.h"

#include "words/captions.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/walk_column.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <initializer_list>

StepStage::StepStage(QWidget *window)
    : before(plainLabel(window, false)), read(plainLabel(window, false)), after(plainLabel(window, false)),
      program(std::make_unique<WalkColumn>(window, layout::walk::programColumn, captions::programColumn,
                                           QStringLiteral("program"))),
      textbook(std::make_unique<WalkColumn>(window, layout::walk::textbookColumn, captions::textbookColumn,
                                            QStringLiteral("textbook"))),
      note(plainLabel(window, true)), next(new QPushButton(fromView(captions::nextStep), window)),
      position(plainLabel(window, false))
{
    markText(before, read, after);
    position->setAlignment(Qt::AlignCenter);
    before->setObjectName(QStringLiteral("before"));
    read->setObjectName(QStringLiteral("read"));
    after->setObjectName(QStringLiteral("after"));
    note->setObjectName(QStringLiteral("note"));
    position->setObjectName(QStringLiteral("position"));
    next->setObjectName(QStringLiteral("next"));
    next->setAutoDefault(false);
}

// Defaulted here because the header only forward-declares WalkColumn, and unique_ptr needs the
// complete type to delete it.
StepStage::~StepStage() = default;

void StepStage::layOut(const Placer &place, const QFont &font, const QFont &bold)
{
    placed = place;
    placeMarkedText(place(layout::walk::text), before, read, after);
    program->layOut(place, font, bold);
    textbook->layOut(place, font, bold);
    // The room last given to placeNote, so a new layout keeps the note where the current tab wants
    // it.
    note->setGeometry(place(noteRoom));
    next->setGeometry(place(layout::walk::next));
    position->setGeometry(place(layout::walk::position));
    for (QWidget *w : std::initializer_list<QWidget *>{before, read, after, note, next, position})
        w->setFont(font);
}

void StepStage::setShown(bool shown)
{
    for (QWidget *w : std::initializer_list<QWidget *>{before, after, note, next})
        w->setVisible(shown);
    // Showing leaves read alone: showText hides it when no character is read, and turning it on
    // here could leave an empty box.
    if (!shown)
        read->hide();
    program->setShown(shown);
    textbook->setShown(shown);
}

void StepStage::placeNote(const layout::Rect &room)
{
    noteRoom = room;
    // Before the first layOut there is no placer to call; the room waits in noteRoom until then.
    if (placed)
        note->setGeometry(placed(room));
}

void StepStage::showText(std::u16string_view shownBefore, std::u16string_view shownRead, std::u16string_view shownAfter)
{
    before->setText(fromView(shownBefore));
    read->setText(fromView(shownRead));
    read->setVisible(!shownRead.empty());
    after->setText(fromView(shownAfter));
}
