#pragma once

// What every window shows of the practice's controls after an event: which
// show and are enabled, which choice is checked, the texts that change,
// and where the focus goes. Captions that never change are the controls'
// own from where they are made (captions.h). The stage's pictures (the
// marked text, the columns' stacks and outputs) are drawn from
// PracticeShown as before.

#include "words/practice/practice_session.h"
#include "words/screen.h"

#include <optional>

enum class PracticeScreenControl {
    Choices, // the three choices' group
    TextbookChoice,
    ProgramChoice,
    ReadingChoice,
    ConversionActions, // the conversion's actions' group, where a window has one
    Output,
    Push,
    Pop,
    Discard,
    Undo,
    NewProblem,
    ReadingHeading, // the form read back, over both columns
    ReadingActions, // reading back's 入栈, box and 计算 as a group, where a window has one
    ReadPush,
    ResultCaption,
    Result, // the box 结果
    Compute,
    // The step stage's, shared with the walk.
    Next,
    ProgramHeading,
    TextbookColumn,
    Note,
    Position,
    Count
};

using PracticeScreen = Screen<PracticeScreenControl>;

// What the screen answers.
enum class PracticeEvent {
    Answered, // a key, a button or 计算
    Started,  // a text converted: from 换一题, the new problem's practice starts at its first action
    Opened    // the tab opened: the focus at its first action, else at 换一题
};

// The screen once `shown` is drawn, with the focus on `focused` before (none
// where it is on no control of the practice's): it is handed on as
// practiceFocusAfter says, before its control hides.
PracticeScreen practiceScreen(const PracticeShown &shown, std::optional<PracticeScreenControl> focused,
                              PracticeEvent event = PracticeEvent::Answered);
// Another tab opened: none of the practice's own controls shows; the
// stage's stand as the tab that opens will draw them.
PracticeScreen practiceLeftScreen();
