#include "window/qt/practice_view.h"

#include "window/qt/announcer.h"
#include "window/qt/apply_screen.h"
#include "window/qt/practice_controls.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/step_stage.h"
#include "window/qt/walk_column.h"
#include "words/walk_layout.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <random>
#include <utility>

namespace {

// The widgets in PracticeScreenControl's order; this window has no group of
// actions, and the textbook's column is the stage's to show.
std::array<QWidget *, PracticeScreen::size> widgetsOf(const PracticeControls &c, const StepStage &stage)
{
    using C = PracticeScreenControl;
    const std::pair<C, QWidget *> rows[] = {{C::Choices, c.choices},
                                            {C::TextbookChoice, c.textbookChoice},
                                            {C::ProgramChoice, c.programChoice},
                                            {C::ReadingChoice, c.readingChoice},
                                            {C::Output, c.output},
                                            {C::Push, c.push},
                                            {C::Pop, c.pop},
                                            {C::Discard, c.discard},
                                            {C::Undo, c.undo},
                                            {C::NewProblem, c.newProblem},
                                            {C::ReadingHeading, c.readingHeading},
                                            {C::ReadPush, c.readPush},
                                            {C::ResultCaption, c.resultCaption},
                                            {C::Result, c.result},
                                            {C::Compute, c.compute},
                                            {C::Next, stage.next},
                                            {C::ProgramHeading, stage.program->heading},
                                            {C::Note, stage.note},
                                            {C::Position, stage.position}};
    std::array<QWidget *, PracticeScreen::size> table{};
    for (const auto &[control, widget] : rows)
        table[static_cast<std::size_t>(control)] = widget;
    return table;
}

} // namespace

PracticeView::PracticeView(QWidget *window, StepStage &shared, Announcer &voice, LearningFrame &owner)
    : PracticeTab(owner, std::random_device{}()), stage(shared), announcer(voice),
      controls(std::make_unique<PracticeControls>(window)), table(widgetsOf(*controls, stage))
{
    const std::pair<QPushButton *, PracticeKey> keys[] = {{controls->output, PracticeKey::Output},
                                                          {controls->push, PracticeKey::Push},
                                                          {controls->pop, PracticeKey::Pop},
                                                          {controls->discard, PracticeKey::Discard},
                                                          {controls->undo, PracticeKey::Undo},
                                                          {controls->newProblem, PracticeKey::NewProblem},
                                                          {controls->textbookChoice, PracticeKey::Textbook},
                                                          {controls->programChoice, PracticeKey::Program},
                                                          {controls->readingChoice, PracticeKey::ReadBack},
                                                          {controls->readPush, PracticeKey::Push}};
    for (const auto &[button, key] : keys)
        connect(button, &QPushButton::clicked, this, [this, key = key] { route(key); });
    const auto grade = [this] { enterResult(toView(controls->result->text())); };
    connect(controls->compute, &QPushButton::clicked, this, grade);
    connect(controls->result, &QLineEdit::returnPressed, this, grade);
}

PracticeView::~PracticeView() = default;

std::vector<QWidget *> PracticeView::choicesAndActions() const
{
    std::vector<QWidget *> all{controls->textbookChoice, controls->programChoice, controls->readingChoice};
    for (QPushButton *action : controls->actions())
        all.push_back(action);
    for (QWidget *action : controls->readingActions())
        all.push_back(action);
    return all;
}

QWidget *PracticeView::newProblem() const
{
    return controls->newProblem;
}

void PracticeView::enter(std::u16string_view text)
{
    stage.setShown(true);
    stage.placeNote(layout::walk::practice::note);
    converted(text);
    frame.activate();
    applyScreen(table, practiceScreen(practice.shown(), focused(), PracticeEvent::Opened));
}

void PracticeView::leave()
{
    stage.placeNote(layout::walk::note);
    applyScreen(table, practiceLeftScreen());
}

void PracticeView::focusResult()
{
    controls->result->setFocus();
    controls->result->selectAll();
}

void PracticeView::converted(std::u16string_view text)
{
    draw(practice.start(text), PracticeEvent::Started);
    frame.showBeside();
}

std::optional<PracticeScreenControl> PracticeView::focused() const
{
    const auto at = std::find(table.begin(), table.end(), stage.next->window()->focusWidget());
    if (at == table.end())
        return std::nullopt;
    return static_cast<PracticeScreenControl>(at - table.begin());
}

void PracticeView::show(const PracticeShown &shown)
{
    draw(shown, PracticeEvent::Answered);
}

void PracticeView::draw(const PracticeShown &shown, PracticeEvent event)
{
    const PracticeScreen screen = practiceScreen(shown, focused(), event);
    stage.showText(shown.text.before, shown.text.read, shown.text.after);
    stage.textbook->setShown(screen[PracticeScreenControl::TextbookColumn].shown);
    if (shown.ending) {
        stage.program->show(&shown.ending->program, {}, false);
        stage.textbook->show(shown.ending->textbook ? &*shown.ending->textbook : nullptr, shown.ending->textbookNote,
                             false);
    } else {
        stage.program->show(shown.learnerShown ? &shown.learner : nullptr, {}, shown.reading);
    }
    // After the columns, which show their headings as they draw.
    applyScreen(table, screen);
    announcer.announce(fromView(screen.announcement));
}

void PracticeView::layOut(const Placer &place, const QFont &font, const QFont &)
{
    controls->layOut(place, font);
}
