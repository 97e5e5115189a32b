#pragma once

// A conversion walked through one step at a time, at the learner's own pace:
// for step k of n (the step table's rows, one per character read, then the
// end) the character read in its place in the text, this program's row and
// the textbook method's beside it, with each operator stack as the boxes
// drawn for it, whether the two methods part at this step and why, and the
// sentence a screen reader hears. After the conversion's last step the
// same walk reads both postfix forms back (ReadingWalk), so one timeline
// runs through both parts. Built once from the traces of the last
// conversion, then asked for any step in any order: a step costs the same
// at 32,767 characters as at ten. The walk knows no time; playing is the
// window's.

#include "engine/comparison.h"
#include "engine/trace.h"
#include "words/explain/step_table.h"
#include "words/walk/reading_walk.h"
#include "words/walk_layout.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WalkStep {
    std::size_t number = 0; // from 1, across both parts
    bool reading = false;   // a step of reading the forms back; each method's form is in its column
    WalkText text;          // the infix text; empty in the reading
    WalkMethod program;
    // The textbook's step of the same number; absent where the window does
    // not compare, or after the textbook stopped: textbookNote says why.
    std::optional<WalkMethod> textbook;
    std::u16string textbookNote;
    bool parting = false; // the first step after which the methods differ
    // At the parting step, the comparison's sentence ("第 4 步：…"); at the
    // step where the message's reason arises, that reason.
    std::u16string note;
    std::u16string position;     // "转换 第 k / n 步" or "读回 第 k / m 步"
    std::u16string announcement; // what a screen reader hears on arriving here
};

enum class WalkMove { Previous, Next, First, Last };

// Where a walk stands, and how the window's moves change it, the same in
// every window: a move past either end stays there; every move but a beat
// of playing pauses; playing from the last step starts again at the first
// and pauses at the last. Each call says whether the step changed, so that
// the window redraws and speaks only then. The beat itself is the window's
// timer.
class WalkCursor {
public:
    explicit WalkCursor(std::size_t steps = 1) : count(steps > 0 ? steps : 1) {}

    std::size_t current() const { return number; }
    bool playing() const { return isPlaying; }

    bool moveTo(std::size_t wanted);
    bool move(WalkMove how);
    bool play();
    bool beat();
    void pause() { isPlaying = false; }

private:
    bool go(std::size_t to);

    std::size_t count;
    std::size_t number = 1;
    bool isPlaying = false;
};

inline constexpr std::size_t walkContext = 12;

// An operator stack's cell ("#" and the entries, or "…" and the top ones)
// as the walk draws it, top marked, and as a screen reader hears it.
WalkStack walkStackOf(std::u16string_view stack);
// "输出：" and the output's cell, "（空）" where there is none.
std::u16string walkOutputLine(std::u16string_view output);

inline constexpr std::size_t walkStackBoxes = layout::walk::stackBoxes;

class StepWalk {
public:
    explicit StepWalk(std::u16string_view text);

    std::size_t stepCount() const { return conversionStepCount() + readingStepCount(); }
    std::size_t conversionStepCount() const { return program.steps.size(); }
    std::size_t readingStepCount() const { return readingSteps; }
    // The first step of reading back, where there is anything to read.
    std::optional<std::size_t> readingStart() const;
    // Whether the textbook method walks beside this program's rules.
    bool compared() const { return comparing; }
    // The step, from 1, where the methods part; none where they never do.
    std::optional<std::size_t> partingStep() const;

    // Step k, from 1 to stepCount(); a number outside is taken as the
    // nearest end.
    WalkStep step(std::size_t number) const;

    // The timeline's value in words: "转换 第 k 步，共 n 步", or the same
    // for the reading.
    std::u16string timelineText(std::size_t number) const;

private:
    std::u16string_view programOutput(std::size_t index) const;
    std::u16string textbookStack(std::size_t index) const;
    std::u16string notComparedNote() const;
    WalkStep conversionStep(std::size_t number) const;
    WalkStep readingStep(std::size_t number) const;

    std::u16string converted;
    ConversionTrace program;
    MethodComparison comparison;
    bool comparing = false;
    std::u16string partingSentence;
    // Where the message's reasons arise: the first invalid character, and
    // the step where the conversion stopped.
    std::optional<std::size_t> firstInvalid, stopped;

    // This program's output after each step is a run of everything ever
    // appended, which an invalid character restarts.
    std::u16string appended;
    std::vector<std::uint32_t> outputStart, outputEnd;

    // The textbook's stacks share their entries: each push adds a node
    // above the top it found, and each step keeps its top node.
    struct StackNode {
        char16_t symbol;
        std::uint32_t below; // noNode for the bottom entry's place
        std::uint32_t depth; // entries up to and including this one
    };
    static constexpr std::uint32_t noNode = UINT32_MAX;
    std::vector<StackNode> nodes;
    std::vector<std::uint32_t> textbookTop;

    // Read back when the walk first reaches the reading, so that opening
    // the walk costs what converting does.
    bool readsTextbook = false;
    std::size_t readingSteps = 0;
    mutable std::optional<ReadingWalk> readBack;
    const ReadingWalk &reading() const;
};
