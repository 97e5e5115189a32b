/*
 * Turns the quiz's clicks and its typed set number into calls of route() and chooseSet(), and
 * carries out what the base asks for through the overrides: painting a screen, speaking, copying,
 * telling the focused control. Screens go through QuizControls, which alone knows the widgets'
 * looks. Both copying paths fill the clipboard first and then display a confirming message from
 * the session.
 */
#include "window/qt/quiz_view.h"

#include "words/captions.h"
#include "words/quiz/quiz_result_row.h"
#include "words/quiz/quiz_sheet.h"
#include "window/qt/announcer.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_controls.h"
#include "window/qt/step_stage.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include <random>
#include <string>

QuizView::QuizView(QWidget *window, StepStage &shared, Announcer &voice, LearningFrame &owner)
    : QuizTab(owner, std::random_device{}()), stage(shared), announcer(voice),
      controls(std::make_unique<QuizControls>(window, shared.position))
{
    // The key is computed by adding the index to Option1, so the option keys must be consecutive
    // and in the order of the options: index 2 gives Option1 + 2.
    for (std::size_t i = 0; i < controls->options.size(); ++i)
        connect(controls->options[i], &QPushButton::clicked, this,
                [this, i] { route(static_cast<QuizKey>(static_cast<int>(QuizKey::Option1) + static_cast<int>(i))); });
    connect(controls->next, &QPushButton::clicked, this, [this] { route(QuizKey::Next); });
    connect(controls->setBox, &QLineEdit::returnPressed, this, [this] { chooseSet(toView(controls->setBox->text())); });
    // Handled here without a key, unlike copySheet below, which goes through route() and is
    // carried out by the copySheet() override.
    connect(controls->copyResult, &QPushButton::clicked, this, [this] {
        const QuizResultRow row = quizResultRow(quiz);
        copy(row.plainText, row.html);
        display(quiz.saying(captions::copiedResult));
    });
    connect(controls->copySheet, &QPushButton::clicked, this, [this] { route(QuizKey::CopySheet); });
}

// Defined where QuizControls is complete, as unique_ptr needs to delete it.
QuizView::~QuizView() = default;

std::vector<QWidget *> QuizView::controlsInOrder() const
{
    std::vector<QWidget *> all;
    // quizTabOrder gives the order and the table the widgets; an entry without a widget in this
    // window is null and is skipped.
    for (const QuizScreenControl c : quizTabOrder)
        if (QWidget *const control = controls->table[static_cast<std::size_t>(c)])
            all.push_back(control);
    return all;
}

// Everything of the walk and the practice gives way to the quiz's
// controls; the tabs, the position and the close button stay.
void QuizView::present()
{
    stage.setShown(false);
    frame.showBeside();
    frame.activate();
}

void QuizView::leave()
{
    // Applies the same screen the controls were built with, then lifts the veil from the output
    // whatever state the quiz was in.
    controls->apply(quizLeftScreen());
    frame.veilOutput(false);
}

void QuizView::paint(const QuizScreen &screen)
{
    controls->apply(screen);
}

void QuizView::copySheet()
{
    // The sheet is a local object; copy() takes its own copies of both texts, so nothing on the
    // clipboard refers to it afterwards.
    const QuizSheet sheet = quizSheet(quiz, LineEnd::Lf);
    copy(sheet.plainText, sheet.html);
    display(quiz.saying(captions::copiedSheet));
}

// Both forms at once: a word processor or a spreadsheet takes the HTML, an
// editor the text.
void QuizView::copy(std::u16string_view plainText, const std::string &html)
{
    // The clipboard takes ownership in setMimeData(), so this must not be deleted here.
    auto *mime = new QMimeData;
    mime->setText(fromView(plainText));
    // The string's bytes are stored unchanged under the HTML type, with no conversion through
    // QString.
    mime->setData(QStringLiteral("text/html"), QByteArray::fromStdString(html));
    QApplication::clipboard()->setMimeData(mime);
}

void QuizView::say(std::u16string_view announcement)
{
    announcer.announce(fromView(announcement));
}

std::optional<QuizScreenControl> QuizView::focusedControl() const
{
    return controls->focused();
}

void QuizView::layOut(const Placer &place, const QFont &font, const QFont &)
{
    // The bold font is not passed on: the controls derive an option's bold from the plain font
    // according to its mark.
    controls->layOut(place, font);
}
