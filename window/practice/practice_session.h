#pragma once

// What every window shows of a practice, and what it does with the
// learner's keys and buttons: the practice of the last conversion's text by
// the method chosen, started again on a new text or method, and new
// problems that grow with the steps done right. The window draws the
// learner's column with the walk's own pictures, and at the end both
// methods' columns as the walk's last conversion step shows them.

#include "window/practice/practice.h"
#include "window/practice/practice_problems.h"
#include "window/walk/step_walk.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct PracticeShown {
    WalkText text;          // the character being read marked
    std::u16string heading; // "练习：教科书算法"
    // The learner's column: what the step asks or what the last action did,
    // the learner's stack and output.
    WalkMethod learner;
    // Once every step is graded: both methods' columns at the conversion's
    // last step.
    std::optional<WalkStep> ending;
    std::u16string note; // the grade, a refusal, or the summary
    std::u16string position;
    std::u16string announcement;
    bool acting = false; // the actions can be taken: the practice started and is not finished
    PracticeMethod method = PracticeMethod::Textbook;
};

// A key pressed anywhere in the practice, and what it asks for.
// Z and L switch the walk's window between walking and practising.
enum class PracticeKey { None, Output, Push, Pop, Discard, Undo, Next, NewProblem, Textbook, Program, Walk, Practise };
PracticeKey practiceKey(char16_t key, bool control);
// The same for the practice's own actions, with None for the tabs' letters
// (Walk, Practise), which are the learning window's.
PracticeKey practiceActionKey(char16_t key, bool control);

class PracticeSession {
public:
    explicit PracticeSession(std::uint32_t seed);

    // Starts on a text by the method chosen last (the textbook's at first).
    PracticeShown start(std::u16string_view text);
    // Starts again on the same text by another method.
    PracticeShown choose(PracticeMethod method);
    PracticeShown act(PracticeAction action);
    PracticeShown undo();
    PracticeShown next();
    // What the practice shows after a key of its own: an action, taking one
    // back, 下一步 or a method. None for the window's own keys (the tabs, a
    // new problem) or before a practice started.
    std::optional<PracticeShown> answer(PracticeKey key);
    // A made-up problem for the window to convert as if typed; the practice
    // then starts on it.
    std::u16string newProblem();

    PracticeShown shown() const { return lastShown; }
    const std::u16string &text() const { return practisedText; }
    PracticeMethod method() const { return chosen; }
    const Practice *practice() const { return current ? &*current : nullptr; }

private:
    PracticeShown show(const PracticeFeedback &feedback);

    ProblemSource problems;
    PracticeMethod chosen = PracticeMethod::Textbook;
    std::u16string practisedText;
    std::optional<Practice> current;
    std::size_t rightRecorded = 0;
    PracticeShown lastShown;
};
