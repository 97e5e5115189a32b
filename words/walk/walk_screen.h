#pragma once

// What the walk shows of each of its controls after an event, the same in
// every window: its own controls (the timeline, its marks and the moves'
// buttons), the step stage it shares with the practice (the text, both
// columns, the note, 下一步 and the position), and the play timer, which
// the window owns and runs as the screen says. A window applies the whole
// of it after every move through one table a screen, and draws the stacks
// and the trees from the step itself.

#include "words/explain/copy_failure.h"
#include "words/screen.h"
#include "words/walk/step_walk.h"
#include "words/walk_layout.h"

#include <cstdint>
#include <optional>

// CopyPicture: 复制图片, the step shown put on the clipboard as a picture.
enum class WalkScreenControl : std::uint8_t { Timeline, Previous, Play, PartingMark, ReadingMark, CopyPicture, Count };

// One method's parts in a column, in the same order in both.
enum class StepStageControl : std::uint8_t {
    Before,
    Read,
    After,
    Note,
    Next,
    Position,
    ProgramHeading,
    ProgramAction,
    ProgramStack, // drawn by the window
    ProgramTrees, // drawn by the window
    ProgramOutput,
    ProgramFormBefore,
    ProgramFormRead,
    ProgramFormAfter,
    TextbookColumn, // the whole column, where a window groups its parts (the page)
    TextbookHeading,
    TextbookAction,
    TextbookStack,
    TextbookTrees,
    TextbookOutput,
    TextbookFormBefore,
    TextbookFormRead,
    TextbookFormAfter,
    Count
};

// The play timer: whether it runs, and the time between two beats.
struct PlayTimer {
    bool running = false;
    int interval = layout::walk::playInterval;
};

// Which of the walk's controls holds the focus before the event, if any.
struct WalkFocus {
    std::optional<WalkScreenControl> own = std::nullopt;
    std::optional<StepStageControl> stage = std::nullopt;
};

struct WalkScreen {
    Screen<WalkScreenControl> own;
    // None where the walk has given the stage to another tab, which then
    // shows on it what it will.
    std::optional<Screen<StepStageControl>> stage;
    PlayTimer player;
};

// The open walk at `step`, playing or not: a control that held the focus
// and is hidden or disabled by the step (a tree, 上一步 at the first step,
// 下一步 at the last) hands it to the timeline, so that a keyboard user is
// never left with the focus nowhere.
WalkScreen walkScreen(const StepWalk &walk, const WalkStep &step, bool playing, WalkFocus focused = {});
// Where the focus goes from the control that held it before the screen:
// to the timeline, where that control is hidden or disabled by it; none:
// it stays.
std::optional<WalkScreenControl> walkFocusAfter(const WalkScreen &screen, WalkFocus focused);
// The step's picture copied (复制图片, Ctrl+C), or not: under the step's
// note, which stays, "图片已复制" or why the copy failed, and a screen
// reader hears the same; the next move takes it away.
void sayPictureCopy(WalkScreen &screen, std::optional<CopyFailure> failure);
// The walk given way to another tab: its own controls hidden, the timer
// stopped, the stage left to the tab that takes it.
WalkScreen closedWalkScreen();
