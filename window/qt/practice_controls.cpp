/*
 * Makes the practice's buttons, labels and result box, places them and decides which are visible.
 * The constructor creates them under the given widget, the three choices inside a group of their
 * own, and ends by hiding them. After that layOut sets positions and fonts, while show sets
 * visibility and the checked choice; neither touches what the other sets, so they can be called in
 * either order.
 */
#include "window/qt/practice_controls.h"

#include "words/captions.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/role_button.h"
#include "window/qt/walk_column.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <utility>

namespace {

QPushButton *button(QWidget *parent, std::u16string_view caption, const char *name, bool choice = false)
{
    // What is practised is shown checked, one choice of three; the
    // practice keeps it.
    QPushButton *b = choice ? new RoleButton(fromView(caption), QAccessible::RadioButton, parent)
                            : new QPushButton(fromView(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// choices is the parent of the three choice buttons, so it must be declared before them: members
// are initialised in order of declaration, not in the order of this list.
PracticeControls::PracticeControls(QWidget *walk)
    : choices(new ChoiceGroup(fromView(captions::practice), walk)),
      textbookChoice(button(choices, captions::practiseTextbook, "practiseTextbook", true)),
      programChoice(button(choices, captions::practiseProgram, "practiseProgram", true)),
      readingChoice(button(choices, captions::practiseReading, "practiseReading", true)),
      output(button(walk, captions::outputAction, "outputAction")),
      push(button(walk, captions::pushAction, "pushAction")), pop(button(walk, captions::popAction, "popAction")),
      discard(button(walk, captions::discardAction, "discardAction")),
      undo(button(walk, captions::undoAction, "undoAction")),
      newProblem(button(walk, captions::newProblem, "newProblem")), readingHeading(plainLabel(walk, false)),
      resultCaption(plainLabel(walk, false)), readPush(button(walk, captions::pushAction, "readPushAction")),
      result(new QLineEdit(walk)), compute(button(walk, captions::computeAction, "computeAction"))
{
    readingHeading->setObjectName(QStringLiteral("readingHeading"));
    resultCaption->setObjectName(QStringLiteral("resultCaption"));
    resultCaption->setText(fromView(captions::resultCaption));
    resultCaption->setBuddy(result);
    result->setObjectName(QStringLiteral("result"));
    result->setAccessibleName(fromView(captions::resultBox));
    // Without this the controls would appear together with the window, as Qt shows children that
    // were not hidden explicitly.
    show(false, false, false, PracticeMethod::Textbook);
}

std::vector<QWidget *> PracticeControls::readingActions() const
{
    // The box is listed with the two buttons because show() reveals and hides all three together.
    return {readPush, result, compute};
}

void PracticeControls::layOut(const std::function<QRect(const layout::Rect &)> &place, const QFont &font)
{
    namespace at = layout::walk::practice;
    // The group as wide as its choices, each placed in it.
    const QRect group = place(at::textbookChoice).united(place(at::readingChoice));
    // The union of the first and last choice must also cover programChoice, since Qt clips a child
    // to its parent's rectangle.
    choices->setGeometry(group);
    const std::pair<QPushButton *, layout::Rect> inGroup[] = {
        {textbookChoice, at::textbookChoice}, {programChoice, at::programChoice}, {readingChoice, at::readingChoice}};
    for (const auto &[choice, r] : inGroup) {
        // A child's position is relative to its parent: with the group at (100, 40), a choice
        // placed at (180, 40) goes to (80, 0) inside it.
        choice->setGeometry(place(r).translated(-group.topLeft()));
        choice->setFont(font);
    }
    const std::pair<QWidget *, layout::Rect> places[] = {{output, at::outputButton},
                                                         {push, at::pushButton},
                                                         {pop, at::popButton},
                                                         {discard, at::discardButton},
                                                         {undo, at::undoButton},
                                                         {newProblem, at::newProblemButton},
                                                         {readingHeading, at::readingHeading},
                                                         {readPush, at::readPushButton},
                                                         {resultCaption, at::resultCaption},
                                                         {result, at::resultBox},
                                                         {compute, at::computeButton}};
    // Hidden controls are placed too, so show() can reveal them without a new layout.
    for (const auto &[control, r] : places) {
        control->setGeometry(place(r));
        control->setFont(font);
    }
}

// With practising false everything is hidden, whatever the other flags. With practising and
// reading true but acting false, the choices, newProblem and the reading heading show, without the
// box, its caption and its buttons.
void PracticeControls::show(bool practising, bool acting, bool reading, PracticeMethod method)
{
    // reading outranks method: while it is true, readingChoice alone is checked, whichever method
    // is passed.
    textbookChoice->setChecked(!reading && method == PracticeMethod::Textbook);
    programChoice->setChecked(!reading && method == PracticeMethod::Program);
    readingChoice->setChecked(reading);
    // The three choices vanish and return with the group, being its children.
    choices->setVisible(practising);
    newProblem->setVisible(practising);
    for (QPushButton *b : actions())
        b->setVisible(practising && acting && !reading);
    readingHeading->setVisible(practising && reading);
    resultCaption->setVisible(practising && acting && reading);
    for (QWidget *w : readingActions())
        w->setVisible(practising && acting && reading);
}
