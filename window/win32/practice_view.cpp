#include "window/win32/practice_view.h"

#include "words/walk_layout.h"
#include "window/win32/apply_screen.h"
#include "window/win32/step_stage.h"
#include "window/win32/wide_text.h"

#include <algorithm>
#include <optional>
#include <random>
#include <utility>

namespace {

// The handles in PracticeScreenControl's order; this window has no group of
// actions, and the textbook's column is the stage's to show.
std::array<HWND, PracticeScreen::size> handlesOf(const PracticeControls &c, const StepStage &stage)
{
    using C = PracticeScreenControl;
    const std::pair<C, HWND> rows[] = {{C::Choices, c.choices},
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
                                       {C::ProgramHeading, stage.program.heading},
                                       {C::Note, stage.note},
                                       {C::Position, stage.position}};
    std::array<HWND, PracticeScreen::size> table{};
    for (const auto &[control, handle] : rows)
        table[static_cast<std::size_t>(control)] = handle;
    return table;
}

} // namespace

PracticeView::PracticeView(HWND window, HINSTANCE instance, StepStage &shared, const Announcer &voice,
                           LearningFrame &owner)
    : PracticeTab(owner, std::random_device{}()), stage(shared), announcer(voice)
{
    controls.make(window, instance);
    table = handlesOf(controls, stage);
}

std::vector<HWND> PracticeView::choicesAndActions() const
{
    std::vector<HWND> all{controls.choices};
    for (HWND action : controls.actions())
        all.push_back(action);
    for (HWND action : controls.readingActions())
        all.push_back(action);
    return all;
}

void PracticeView::enter(std::u16string_view text)
{
    stage.setShown(true);
    stage.placeNote(layout::walk::practice::note);
    converted(text);
    frame.showBeside();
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
    SetFocus(controls.result);
    SendMessageW(controls.result, EM_SETSEL, 0, -1);
}

void PracticeView::entered(HWND)
{
    enterResult(windowText(controls.result));
}

void PracticeView::converted(std::u16string_view text)
{
    draw(practice.start(text), PracticeEvent::Started);
}

std::optional<PracticeScreenControl> PracticeView::focused() const
{
    const auto at = std::find(table.begin(), table.end(), GetFocus());
    if (at == table.end())
        return std::nullopt;
    return static_cast<PracticeScreenControl>(at - table.begin());
}

bool PracticeView::command(int id)
{
    if (id == PracticeControls::idCompute) {
        entered(controls.result);
        return true;
    }
    const PracticeKey key = PracticeControls::keyOf(id);
    if (key == PracticeKey::None)
        return false;
    route(key);
    return true;
}

void PracticeView::show(const PracticeShown &shown)
{
    draw(shown, PracticeEvent::Answered);
}

void PracticeView::draw(const PracticeShown &shown, PracticeEvent event)
{
    const PracticeScreen screen = practiceScreen(shown, focused(), event);
    stage.showText(shown.text.before, shown.text.read, shown.text.after);
    StepStage::setColumnShown(stage.textbook, screen[PracticeScreenControl::TextbookColumn].shown);
    if (shown.ending) {
        stage.showColumn(stage.program, &shown.ending->program, {}, false);
        stage.showColumn(stage.textbook, shown.ending->textbook ? &*shown.ending->textbook : nullptr,
                         shown.ending->textbookNote, false);
    } else {
        stage.showColumn(stage.program, shown.learnerShown ? &shown.learner : nullptr, {}, shown.reading);
    }
    applyScreen(table, screen);
    announcer.announce(screen.announcement);
}

void PracticeView::layOut(const Placement &p)
{
    controls.layOut(p);
}
