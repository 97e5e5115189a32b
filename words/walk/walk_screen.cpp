/*
 * Turns one step of a walk into the state of the controls that show it: which are shown and
 * enabled, what they say and where the focus goes. walkScreen starts from a fresh WalkScreen on
 * each call, has showColumn fill the program's column and then the textbook's, and settles the
 * focus last, from the finished flags. sayPictureCopy changes such a screen in place, adding to
 * its note. Nothing is remembered between calls, so no text or flag lingers here from an earlier
 * step.
 */
#include "words/walk/walk_screen.h"

#include "words/captions.h"

#include <string>
#include <string_view>

namespace {

struct ColumnControls {
    StepStageControl heading, action, stack, trees, output, formBefore, formRead, formAfter;
};

// Matched to the fields by position, and the fields are all of one type: two entries swapped would
// still compile and put a text in the wrong control.
constexpr ColumnControls programColumn{StepStageControl::ProgramHeading,  StepStageControl::ProgramAction,
                                       StepStageControl::ProgramStack,    StepStageControl::ProgramTrees,
                                       StepStageControl::ProgramOutput,   StepStageControl::ProgramFormBefore,
                                       StepStageControl::ProgramFormRead, StepStageControl::ProgramFormAfter};
constexpr ColumnControls textbookColumn{StepStageControl::TextbookHeading,  StepStageControl::TextbookAction,
                                        StepStageControl::TextbookStack,    StepStageControl::TextbookTrees,
                                        StepStageControl::TextbookOutput,   StepStageControl::TextbookFormBefore,
                                        StepStageControl::TextbookFormRead, StepStageControl::TextbookFormAfter};

ControlState shownWith(std::u16string_view text)
{
    return {.shown = true, .text = std::u16string(text)};
}

// A method's column, or, with none, why (absent) under its heading.
void showColumn(Screen<StepStageControl> &stage, const ColumnControls &parts, std::u16string_view heading,
                const WalkMethod *method, std::u16string_view absent, bool reading)
{
    stage[parts.heading] = shownWith(heading);
    stage[parts.action] = shownWith(method ? std::u16string_view(method->row.action) : absent);
    // At most one of stack and trees is shown; without a method neither is, and the action's place
    // holds the reason instead.
    stage[parts.stack].shown = method && !method->trees;
    stage[parts.trees].shown = method && method->trees;
    stage[parts.output].shown = method != nullptr;
    if (method)
        stage[parts.output].text = method->output;
    // In the reading, the column's form with the character read marked;
    // a column with nothing to show keeps no form from an earlier step.
    const WalkText none;
    // The named empty form lets the reference bind to either branch without copying the text.
    const WalkText &form = method ? method->form : none;
    const bool formShown = reading && !(form.before.empty() && form.read.empty() && form.after.empty());
    stage[parts.formBefore] = {.shown = formShown, .text = form.before};
    // Hidden by itself when no character is read, while the text before and after can still show.
    stage[parts.formRead] = {.shown = formShown && !form.read.empty(), .text = form.read};
    stage[parts.formAfter] = {.shown = formShown, .text = form.after};
}

} // namespace

WalkScreen walkScreen(const StepWalk &walk, const WalkStep &step, bool playing, WalkFocus focused)
{
    using Own = WalkScreenControl;
    using Stage = StepStageControl;
    WalkScreen screen;
    screen.player.running = playing;

    Screen<Own> &own = screen.own;
    own[Own::Timeline].shown = true;
    own[Own::Previous] = shownWith(captions::previousStep);
    own[Own::Previous].enabled = step.number > 1;
    own[Own::Play] = shownWith(playing ? captions::pause : captions::play);
    own[Own::PartingMark] = shownWith(captions::partingMark);
    // Set after shownWith, which marks the control shown; the other way round, the mark would
    // appear on walks whose methods never part.
    own[Own::PartingMark].shown = walk.partingStep().has_value();
    own[Own::ReadingMark] = shownWith(captions::readingMark);
    own[Own::ReadingMark].shown = walk.readingStart().has_value();
    own[Own::CopyPicture] = shownWith(captions::copyPicture);

    Screen<Stage> &stage = screen.stage.emplace();
    stage[Stage::Before] = shownWith(step.text.before);
    stage[Stage::Read] = shownWith(step.text.read);
    stage[Stage::Read].shown = !step.text.read.empty();
    stage[Stage::After] = shownWith(step.text.after);
    stage[Stage::Note] = shownWith(step.note);
    stage[Stage::Next] = shownWith(captions::nextStep);
    // Counted over both parts: with 10 conversion steps and 6 of reading, the button is still
    // enabled at step 10 and disabled at 16.
    stage[Stage::Next].enabled = step.number < walk.stepCount();
    stage[Stage::Position] = shownWith(step.position);
    showColumn(stage, programColumn, captions::programColumn, &step.program, {}, step.reading);
    stage[Stage::TextbookColumn].shown = true;
    showColumn(stage, textbookColumn, captions::textbookColumn, step.textbook ? &*step.textbook : nullptr,
               step.textbookNote, step.reading);

    own.focus = walkFocusAfter(screen, focused);
    return screen;
}

std::optional<WalkScreenControl> walkFocusAfter(const WalkScreen &screen, WalkFocus focused)
{
    const auto gone = [](const ControlState &c) { return !c.shown || !c.enabled; };
    // A stage control counts as gone only where the screen has a stage; without one, focus held
    // there is left alone.
    const bool handsOn = (focused.own && gone(screen.own[*focused.own])) ||
                         (focused.stage && screen.stage && gone((*screen.stage)[*focused.stage]));
    if (!handsOn || !screen.own[WalkScreenControl::Timeline].shown)
        return std::nullopt;
    return WalkScreenControl::Timeline;
}

void sayPictureCopy(WalkScreen &screen, std::optional<CopyFailure> failure)
{
    std::u16string said(captions::copiedPicture);
    // Set before the stage is looked at, so that a screen without one still announces the result;
    // a failure replaces it below.
    screen.own.announcement = said;
    if (failure) {
        const CopyFailureNotice notice = copyFailureNotice(*failure);
        said = notice.message + notice.reason.plainText;
        screen.own.announcement = notice.announcement;
    }
    if (!screen.stage)
        return;
    ControlState &note = (*screen.stage)[StepStageControl::Note];
    // A note "A" becomes "A", a line break and the message; an empty note gives way to the message
    // alone. A second call on the same screen adds another line.
    note.text = note.text && !note.text->empty() ? *note.text + u"\n" + said : said;
}

WalkScreen closedWalkScreen()
{
    return {};
}
