/*
 * Builds the quiz's widgets and keeps them in a table indexed by QuizScreenControl, through which
 * a QuizScreen is applied and the focused control is found again. An option's font has two sources
 * that change at different times: layOut() stores the base font, apply() stores the marks. Both
 * end in applyLooks(), which combines them, so either may be called again without the other.
 */
#include "window/qt/quiz_controls.h"

#include "words/captions.h"
#include "window/qt/apply_screen.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/walk_column.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <utility>

namespace {

QPushButton *button(QWidget *parent, std::u16string_view caption, const QString &name)
{
    auto *b = new QPushButton(fromView(caption), parent);
    b->setObjectName(name);
    // An auto-default button in a dialog can be clicked by Enter pressed in another field, such as
    // the set's box; this turns that off.
    b->setAutoDefault(false);
    return b;
}

} // namespace

QuizControls::QuizControls(QWidget *walk, QLabel *position)
    : setCaption(plainLabel(walk, false)), setBox(new QLineEdit(walk)), question(plainLabel(walk, true)),
      note(plainLabel(walk, true)), options{},
      next(button(walk, captions::nextQuestion, QStringLiteral("nextQuestion"))),
      copyResult(button(walk, captions::copyResult, QStringLiteral("copyResult"))),
      copySheet(button(walk, captions::copySheet, QStringLiteral("copySheet")))
{
    setCaption->setObjectName(QStringLiteral("quizSetCaption"));
    setCaption->setText(fromView(captions::quizSet));
    setCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buddy takes the focus when the label's access key is used, if its caption has one.
    setCaption->setBuddy(setBox);
    setBox->setObjectName(QStringLiteral("quizSet"));
    setBox->setAccessibleName(fromView(captions::quizSet));
    question->setObjectName(QStringLiteral("quizQuestion"));
    note->setObjectName(QStringLiteral("quizNote"));
    // The options are null until this loop, so it must run before the table below copies their
    // pointers.
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i] = button(walk, u"", QStringLiteral("option%1").arg(QChar(optionLetter(i))));
    // The order must match QuizScreenControl, because focused() casts an index back to the
    // enumerator: next stands at index 8 and is reported as value 8. Index 10 is null, a control
    // this window does not have, so users of the table must allow for null. The four options are
    // written out singly; a change of quizOptionCount has to be followed here.
    table = {setCaption, setBox, question,   options[0], options[1], options[2], options[3],
             note,       next,   copyResult, nullptr,    position,   copySheet};
    // The controls begin in the same state that leaving the quiz gives them.
    applyScreen(table, quizLeftScreen());
}

void QuizControls::layOut(const std::function<QRect(const layout::Rect &)> &place, const QFont &font)
{
    namespace at = layout::walk::quiz;
    // The position label is in the table but not here: it was passed in from outside and is not
    // placed by the quiz.
    std::vector<std::pair<QWidget *, layout::Rect>> places = {
        {setCaption, at::setCaption},    {setBox, at::setBox},
        {question, at::question},        {note, at::note},
        {next, at::nextButton},          {copyResult, at::copyResultButton},
        {copySheet, at::copySheetButton}};
    for (std::size_t i = 0; i < options.size(); ++i)
        places.push_back({options[i], at::optionAt(static_cast<int>(i))});
    for (const auto &[control, r] : places) {
        control->setGeometry(place(r));
        control->setFont(font);
    }
    // Left-aligned as a list of answers reads, a plain button as a screen
    // reader meets it; the focus outlined around the whole option, its
    // text inside the outline.
    const int inset = place({0, 0, at::optionTextInset, at::optionTextInset}).width();
    const QString look =
        QStringLiteral("QPushButton { text-align: left; padding: 0 %1px; border: 1px solid palette(mid);"
                       " border-radius: 3px; background: palette(button); }"
                       "QPushButton:pressed { background: palette(midlight); }"
                       "QPushButton:focus { outline: none; border: 3px solid palette(highlight); }")
            .arg(inset);
    for (QPushButton *o : options)
        o->setStyleSheet(look);
    // Kept so that a later apply() can rebuild the looks without a new layout. applyLooks() has to
    // follow, as the loop above gave the options the plain font and dropped any bold or
    // strike-out.
    optionFont = font;
    applyLooks();
}

void QuizControls::applyLooks()
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        const QuizOptionLook look = quizOptionLook(marks[i]);
        // Each font starts afresh from the base, so an option whose mark is cleared loses its bold
        // or strike-out again.
        QFont f = optionFont;
        f.setBold(look.bold);
        f.setStrikeOut(look.struckThrough);
        options[i]->setFont(f);
    }
}

void QuizControls::apply(const QuizScreen &screen)
{
    applyScreen(table, screen);
    // When the screen sends the focus to the set's box, its number is selected and typing replaces
    // it.
    if (screen.focus == QuizScreenControl::SetBox)
        setBox->selectAll();
    // The marks are copied because layOut() needs them later, when no screen is at hand.
    for (std::size_t i = 0; i < options.size(); ++i)
        marks[i] = screen[quizOptionControl(i)].mark;
    applyLooks();
}

std::optional<QuizScreenControl> QuizControls::focused() const
{
    const QWidget *focus = QApplication::focusWidget();
    // The test for a null focus matters: without it, no focus at all would equal the table's null
    // entry and be reported as that control. A focused widget outside the table gives nullopt.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (focus && table[i] == focus)
            return static_cast<QuizScreenControl>(i);
    return std::nullopt;
}
