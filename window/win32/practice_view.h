#pragma once

// The learning window's practice: the learner converts the text by hand.
// The learner's column stands in this program's column's place and the
// actions in the textbook's; each key and button goes to PracticeSession,
// each step graded at 下一步, and what it answers is drawn on the step
// stage and said.

#include "window/practice/practice_session.h"
#include "window/win32/announcer.h"
#include "window/win32/placed_tab.h"
#include "window/win32/practice_controls.h"

#include <windows.h>

#include <vector>

struct StepStage;

class PracticeView : public PlacedTab {
public:
    PracticeView(HWND window, HINSTANCE instance, StepStage &stage, const Announcer &announcer, LearningFrame &frame);

    const PracticeSession &session() const { return practice; }
    // The method's choices and the actions, which stand above the walk's
    // moves in the window's tab order, and 换一题, which comes after them.
    std::vector<HWND> choicesAndActions() const;
    HWND newProblem() const { return controls.newProblem; }

    bool opensBy(char16_t key) const override;
    void enter(std::u16string_view text) override;
    void leave() override;
    void converted(std::u16string_view text) override;
    // → grades the step; the walk's other moves do nothing here.
    void move(WalkMove how) override;
    bool keyPressed(char16_t key, bool control) override;
    bool command(int id) override;
    void layOut(const Placement &placement) override;

private:
    void route(PracticeKey key);
    void show(const PracticeShown &shown);

    StepStage &stage;
    const Announcer &announcer;
    LearningFrame &frame;
    PracticeControls controls;
    PracticeSession practice;
};
