// The walk's screen after each event of a run, as every window applies it:
// which controls show and are enabled, their captions and texts, where the
// focus goes from the control that held it, and the play timer.

#include "tests/engine/test_support.h"
#include "words/captions.h"
#include "words/walk/walk_screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Own = WalkScreenControl;
using Stage = StepStageControl;

// What is done to the cursor before the screen is computed. Play starts the playing without a
// change of step here, and Reading jumps to the first step that reads the postfix forms back.
enum class Event { First, Next, Play, Last, Reading };

// The screen wanted after one event. The events of a run share one cursor, so each row depends on
// those before it, and a row added or moved changes the steps of the rows after it.
struct Expected {
    Event event;
    // Names either one of the walk's own controls or one of the stage's, whichever held the focus
    // when the event came.
    WalkFocus focusBefore;
    // Counted through the whole walk, while the position text counts within its part: step 9 of
    // (a+b)*c is the first of 5 reading steps, as the conversion takes 8.
    std::size_t step;
    std::u16string position;
    bool previous, next; // enabled
    bool playing;        // the timer runs, the button says 暂停
    // Empty means the focus is left where it was. It is moved to the timeline when its control can
    // no longer hold it: Previous is disabled at step 1, Next at the last step, and the trees are
    // hidden at the first reading step.
    std::optional<Own> focus;
    bool read;     // the text's character read marked
    bool stacks;   // both columns' stacks, else their trees
    bool forms;    // both columns' forms read back
    bool formRead; // the character read marked in each form
};

// A text and the events applied to its walk in order, starting from a new cursor at step 1.
struct WalkRun {
    const char *behaviour;
    std::u16string text;
    bool parting;
    std::vector<Expected> events;
};

void PrintTo(const WalkRun &run, std::ostream *os)
{
    *os << run.behaviour;
}

// (a+b)*c takes 8 conversion steps and 5 reading steps, one for each character of ab+c*, so Last
// lands on 13. For a-b+c it is 6 and 5, so 11. Both texts must have a textbook row at each step
// listed, since the test reads that column without checking for it.
const std::vector<WalkRun> runs = {
    {"(a+b)*c: the methods agree, then both forms are read back",
     u"(a+b)*c",
     false,
     {
         {Event::First,
          {.own = Own::Previous},
          1,
          u"转换 第 1 / 8 步",
          false,
          true,
          false,
          Own::Timeline,
          true,
          true,
          false,
          false},
         {Event::Next,
          {.stage = Stage::Next},
          2,
          u"转换 第 2 / 8 步",
          true,
          true,
          false,
          std::nullopt,
          true,
          true,
          false,
          false},
         {Event::Play,
          {.own = Own::Play},
          2,
          u"转换 第 2 / 8 步",
          true,
          true,
          true,
          std::nullopt,
          true,
          true,
          false,
          false},
         {Event::Last,
          {.stage = Stage::Next},
          13,
          u"读回 第 5 / 5 步",
          true,
          false,
          false,
          Own::Timeline,
          false,
          false,
          true,
          true},
         {Event::Reading,
          {.stage = Stage::ProgramTrees},
          9,
          u"读回 第 1 / 5 步",
          true,
          true,
          false,
          Own::Timeline,
          false,
          true,
          true,
          true},
     }},
    {"a-b+c: the methods part at the fourth step",
     u"a-b+c",
     true,
     {
         {Event::First,
          {.stage = Stage::Next},
          1,
          u"转换 第 1 / 6 步",
          false,
          true,
          false,
          std::nullopt,
          true,
          true,
          false,
          false},
         {Event::Next,
          {.own = Own::Previous},
          2,
          u"转换 第 2 / 6 步",
          true,
          true,
          false,
          std::nullopt,
          true,
          true,
          false,
          false},
         {Event::Play,
          {.own = Own::Timeline},
          2,
          u"转换 第 2 / 6 步",
          true,
          true,
          true,
          std::nullopt,
          true,
          true,
          false,
          false},
         {Event::Last,
          {.own = Own::Play},
          11,
          u"读回 第 5 / 5 步",
          true,
          false,
          false,
          std::nullopt,
          false,
          false,
          true,
          true},
         {Event::Reading,
          {.stage = Stage::TextbookTrees},
          7,
          u"读回 第 1 / 5 步",
          true,
          true,
          false,
          Own::Timeline,
          false,
          true,
          true,
          true},
     }},
};

class WalkScreenRun : public ::testing::TestWithParam<WalkRun> {};

TEST_P(WalkScreenRun, ShowsEachEventAsEveryWindowApplies)
{
    const WalkRun &run = GetParam();
    const StepWalk walk(run.text);
    // Covers conversion and reading together, which is why Last goes to the end of the reading and
    // not to the end of the conversion.
    WalkCursor cursor(walk.stepCount());
    for (const Expected &e : run.events) {
        switch (e.event) {
        case Event::First: cursor.move(WalkMove::First); break;
        case Event::Next: cursor.move(WalkMove::Next); break;
        case Event::Play: cursor.play(); break;
        case Event::Last: cursor.move(WalkMove::Last); break;
        // Needs a text that has a reading part, because the optional is dereferenced unchecked.
        case Event::Reading: cursor.moveTo(*walk.readingStart()); break;
        }
        SCOPED_TRACE(testing::Message() << "at step " << e.step);
        // Asserted, because a cursor on another step would make each check below fail for the
        // wrong reason.
        ASSERT_EQ(cursor.current(), e.step);
        const WalkStep step = walk.step(cursor.current());
        // The screen is computed afresh from the walk, the step, the playing state and the earlier
        // focus. No previous screen is passed in, so nothing carries over from one event to the
        // next.
        const WalkScreen screen = walkScreen(walk, step, cursor.playing(), e.focusBefore);
        const Screen<Own> &own = screen.own;
        ASSERT_TRUE(screen.stage);
        const Screen<Stage> &stage = *screen.stage;

        EXPECT_TRUE(own[Own::Timeline].shown);
        EXPECT_EQ(own[Own::Previous].enabled, e.previous);
        EXPECT_EQ(stage[Stage::Next].enabled, e.next);
        EXPECT_EQ(own[Own::Play].text, std::u16string(e.playing ? captions::pause : captions::play));
        // Last comes while the walk is playing and is expected to stop the timer, so the cursor's
        // pause has to reach the screen.
        EXPECT_EQ(screen.player.running, e.playing);
        // Expected whether or not the timer runs.
        EXPECT_EQ(screen.player.interval, 1000);
        EXPECT_EQ(own.focus, e.focus);
        // Belongs to the walk and not to the step: for a-b+c the mark shows from step 1, though
        // the methods part only at step 4.
        EXPECT_EQ(own[Own::PartingMark].shown, run.parting);
        EXPECT_TRUE(own[Own::ReadingMark].shown);

        EXPECT_EQ(stage[Stage::Position].text, e.position);
        EXPECT_EQ(stage[Stage::Note].text, step.note);
        EXPECT_EQ(stage[Stage::Read].shown, e.read);
        EXPECT_EQ(stage[Stage::Read].text, step.text.read);
        EXPECT_EQ(stage[Stage::ProgramHeading].text, std::u16string(captions::programColumn));
        EXPECT_EQ(stage[Stage::TextbookHeading].text, std::u16string(captions::textbookColumn));
        EXPECT_EQ(stage[Stage::ProgramAction].text, step.program.row.action);
        // Relies on both runs being compared with the textbook.
        EXPECT_EQ(stage[Stage::TextbookAction].text, step.textbook->row.action);
        for (Stage stack : {Stage::ProgramStack, Stage::TextbookStack})
            EXPECT_EQ(stage[stack].shown, e.stacks);
        // Stacks and trees take turns, so exactly one of the two shows in each column. The first
        // reading step still has stacks, and the last has trees.
        for (Stage trees : {Stage::ProgramTrees, Stage::TextbookTrees})
            EXPECT_EQ(stage[trees].shown, !e.stacks);
        for (Stage form :
             {Stage::ProgramFormBefore, Stage::ProgramFormAfter, Stage::TextbookFormBefore, Stage::TextbookFormAfter})
            EXPECT_EQ(stage[form].shown, e.forms);
        for (Stage read : {Stage::ProgramFormRead, Stage::TextbookFormRead})
            EXPECT_EQ(stage[read].shown, e.formRead);
        EXPECT_EQ(stage[Stage::ProgramOutput].text, step.program.output);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WalkScreenRun, ::testing::ValuesIn(runs),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

// Not compared, the textbook's column says why under its heading and
// shows nothing else; there is no parting to mark.
TEST(WalkScreen, ATextNotComparedLeavesTheTextbooksColumnToItsReason)
{
    // The space is read only at step 4, but whether a text is compared is settled for all of it,
    // so the reason already stands in the column at step 1.
    const StepWalk walk(u"a+b $c");
    const WalkStep step = walk.step(1);
    const WalkScreen screen = walkScreen(walk, step, false);
    const Screen<Stage> &stage = *screen.stage;
    EXPECT_TRUE(stage[Stage::TextbookHeading].shown);
    EXPECT_EQ(stage[Stage::TextbookAction].text, step.textbookNote);
    for (Stage part : {Stage::TextbookStack, Stage::TextbookTrees, Stage::TextbookOutput, Stage::TextbookFormBefore,
                       Stage::TextbookFormRead, Stage::TextbookFormAfter})
        EXPECT_FALSE(stage[part].shown);
    EXPECT_FALSE(screen.own[Own::PartingMark].shown);
    // No earlier focus was given, so there is none to move.
    EXPECT_FALSE(screen.own.focus);
}

// Given way to another tab: the walk's own controls hide, its timer stops,
// and the stage is the other tab's to show.
TEST(WalkScreen, ClosedHidesItsOwnControlsAndLeavesTheStage)
{
    const WalkScreen screen = closedWalkScreen();
    // Goes through the whole array instead of naming controls, so a control added later is covered
    // as well.
    for (const ControlState &c : screen.own.controls)
        EXPECT_FALSE(c.shown);
    // No stage at all, which differs from a stage whose controls are all hidden: that one would
    // tell the window to hide what the other tab shows.
    EXPECT_FALSE(screen.stage);
    EXPECT_FALSE(screen.player.running);
}

} // namespace

// A copy of the step's picture is said under the step's note, which stays,
// and heard; a failed one says why.
TEST(WalkScreen, SaysACopyOfThePictureUnderTheNote)
{
    const StepWalk walk(u"a-b+c");
    // Step 4 is chosen because it has a note; without one, the line break between note and message
    // would go untested.
    const WalkStep parting = walk.step(*walk.partingStep());
    ASSERT_FALSE(parting.note.empty());
    WalkScreen copied = walkScreen(walk, parting, false);
    sayPictureCopy(copied, std::nullopt);
    EXPECT_EQ((*copied.stage)[Stage::Note].text, parting.note + u"\n图片已复制");
    // Only the news is announced, without the note repeated.
    EXPECT_EQ(copied.own.announcement, u"图片已复制");

    // Step 1 has no note, so the failure's message must stand alone, with no line break before it.
    WalkScreen failed = walkScreen(walk, walk.step(1), false);
    sayPictureCopy(failed, CopyFailure::ClipboardBusy);
    const CopyFailureNotice notice = copyFailureNotice(CopyFailure::ClipboardBusy);
    EXPECT_EQ((*failed.stage)[Stage::Note].text, notice.message + notice.reason.plainText);
    EXPECT_EQ(failed.own.announcement, notice.announcement);
}
