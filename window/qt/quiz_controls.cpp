#include "window/qt/quiz_controls.h"

#include "words/captions.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/walk_column.h"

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
    b->setAutoDefault(false);
    return b;
}

} // namespace

QuizControls::QuizControls(QWidget *walk)
    : setCaption(plainLabel(walk, false)), setBox(new QLineEdit(walk)), question(plainLabel(walk, true)),
      note(plainLabel(walk, true)), options{},
      next(button(walk, captions::nextQuestion, QStringLiteral("nextQuestion"))),
      copyResult(button(walk, captions::copyResult, QStringLiteral("copyResult")))
{
    setCaption->setObjectName(QStringLiteral("quizSetCaption"));
    setCaption->setText(fromView(captions::quizSet));
    setCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setCaption->setBuddy(setBox);
    setBox->setObjectName(QStringLiteral("quizSet"));
    setBox->setAccessibleName(fromView(captions::quizSet));
    question->setObjectName(QStringLiteral("quizQuestion"));
    note->setObjectName(QStringLiteral("quizNote"));
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i] = button(walk, u"", QStringLiteral("option%1").arg(QChar(optionLetter(i))));
    show(false, nullptr);
}

void QuizControls::layOut(const std::function<QRect(const layout::Rect &)> &place, const QFont &font)
{
    namespace at = layout::walk::quiz;
    std::vector<std::pair<QWidget *, layout::Rect>> places = {
        {setCaption, at::setCaption}, {setBox, at::setBox},
        {question, at::question},     {note, at::note},
        {next, at::nextButton},       {copyResult, at::copyResultButton}};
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
    optionFont = font;
    applyLooks();
}

void QuizControls::applyLooks()
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        const QuizOptionLook look = quizOptionLook(marks[i]);
        QFont f = optionFont;
        f.setBold(look.bold);
        f.setStrikeOut(look.struckThrough);
        options[i]->setFont(f);
    }
}

std::vector<QWidget *> QuizControls::parts() const
{
    std::vector<QWidget *> all{setCaption, setBox, question, note, next, copyResult};
    all.insert(all.end(), options.begin(), options.end());
    return all;
}

void QuizControls::show(bool quizzing, const QuizShown *shown)
{
    for (QWidget *w : parts())
        w->setVisible(quizzing);
    if (!quizzing || !shown)
        return;
    // What the learner is typing stays until Enter.
    if (!setBox->hasFocus())
        setBox->setText(fromView(shown->setNumber));
    question->setText(fromView(shown->finished ? std::u16string_view(u"") : std::u16string_view(shown->question)));
    note->setText(fromView(shown->note));
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i]->setVisible(!shown->finished);
        // Answered, the right option and a wrong choice keep their look;
        // their text says which is which. Never disabled: the focus stays
        // put.
        options[i]->setText(fromView(shown->options[i]));
    }
    marks = shown->marks;
    applyLooks();
}
