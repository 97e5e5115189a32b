#include "window/qt/practice_controls.h"

#include "window/captions.h"
#include "window/qt/qt_bridge.h"

#include <QPushButton>
#include <QWidget>

#include <utility>

namespace {

QPushButton *button(QWidget *parent, std::u16string_view caption, const char *name, bool checkable = false)
{
    auto *b = new QPushButton(fromView(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    // The method in use is shown checked; the practice keeps it.
    b->setCheckable(checkable);
    return b;
}

} // namespace

PracticeControls::PracticeControls(QWidget *walk)
    : textbookChoice(button(walk, captions::practiseTextbook, "practiseTextbook", true)),
      programChoice(button(walk, captions::practiseProgram, "practiseProgram", true)),
      output(button(walk, captions::outputAction, "outputAction")),
      push(button(walk, captions::pushAction, "pushAction")), pop(button(walk, captions::popAction, "popAction")),
      discard(button(walk, captions::discardAction, "discardAction")),
      undo(button(walk, captions::undoAction, "undoAction")),
      newProblem(button(walk, captions::newProblem, "newProblem"))
{
    show(false, false, PracticeMethod::Textbook);
}

void PracticeControls::layOut(const std::function<QRect(const layout::Rect &)> &place, const QFont &font)
{
    namespace at = layout::walk::practice;
    const std::pair<QPushButton *, layout::Rect> places[] = {{textbookChoice, at::textbookChoice},
                                                             {programChoice, at::programChoice},
                                                             {output, at::outputButton},
                                                             {push, at::pushButton},
                                                             {pop, at::popButton},
                                                             {discard, at::discardButton},
                                                             {undo, at::undoButton},
                                                             {newProblem, at::newProblemButton}};
    for (const auto &[control, r] : places) {
        control->setGeometry(place(r));
        control->setFont(font);
    }
}

void PracticeControls::show(bool practising, bool acting, PracticeMethod method)
{
    textbookChoice->setChecked(method == PracticeMethod::Textbook);
    programChoice->setChecked(method == PracticeMethod::Program);
    for (QPushButton *b : {textbookChoice, programChoice, newProblem})
        b->setVisible(practising);
    for (QPushButton *b : actions())
        b->setVisible(practising && acting);
}
