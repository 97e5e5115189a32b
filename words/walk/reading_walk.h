#pragma once

// The walk's second part: both postfix forms read back with an operand
// stack, in lockstep, after the conversion's last step. Reading step k reads
// character k of each form; a form read to its end, or stopped by an
// operator with too few operands, says so and stays. Each entry of a stack
// shows what it reads as, with its value for digits. Built once from the
// forms, then asked for any step: a step costs the same at 32,767
// characters as at ten.

#include "engine/postfix_reading.h"
#include "words/explain/reading_words.h"
#include "words/explain/step_table.h"
#include "words/tree/expression_tree.h"
#include "words/tree/tree_difference.h"
#include "words/walk_layout.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text around the character read.
struct WalkText {
    std::u16string before; // a few characters, after "…" when cut
    std::u16string read;   // the character as the 读入 cell names it; empty at the end
    std::u16string after;  // a few characters, then "…" when cut
};

// `text` around `position`, up to `context` characters on each side; at the
// text's end (position == size), what comes before it alone.
WalkText walkTextAround(std::u16string_view text, std::size_t position, std::size_t context);

// A stack drawn as a column of boxes, bottom first: the operator stack's
// "#" and entries, or the operand stack's entries; a stack taller than its
// boxes shows its top entries above one box "…".
struct WalkStack {
    std::vector<std::u16string> boxes;
    std::u16string description; // the same in words, for a screen reader
};

struct WalkMethod {
    StepRow row; // the step table's own row; in the reading, the character read and what it did
    WalkStack stack;
    // "输出：" and the output cell; in the reading, the form's verdict once
    // it is read.
    std::u16string output;
    WalkText form; // in the reading, the form with the character read marked
    // At the reading's last step, the form's trees in the stack's place.
    std::optional<TreePicture> trees;
};

inline constexpr std::size_t walkReadingBoxes = layout::walk::stackBoxes;
// The operand stack after reading character `index` of a form, as the walk
// draws it: at most walkReadingBoxes boxes, bottom first.
WalkStack readingStackAfter(const PostfixReading &reading, std::size_t index);
// What the walk's sentences name of a long entry or form: as much as keeps
// each sentence whole in its box (a rule in three lines, a verdict in
// three, the note in two), its end after "…"; of the entries a form
// leaves, only how many, which its stack's boxes show.
inline constexpr WritingCut walkWritingCut{12, 0};
inline constexpr std::size_t walkFormContext = 8;

class ReadingWalk {
public:
    // This program's form, and the textbook's where it is read back too.
    ReadingWalk(std::u16string_view programForm, std::optional<std::u16string_view> textbookForm);

    // The longer form's length: one step a character.
    std::size_t stepCount() const { return steps; }

    // Step k, from 1 to stepCount(): what each form shows, the note (at
    // the first step, how a form is read; at the last, where the two trees
    // differ, or what both mean where they do not) and the step as a
    // screen reader hears it, after its number.
    struct Step {
        WalkMethod program;
        std::optional<WalkMethod> textbook;
        std::u16string note;
        std::u16string announcement;
    };
    Step step(std::size_t number) const;

private:
    struct Form {
        Form(std::u16string_view name, std::u16string_view form);
        WalkMethod step(std::size_t number) const;
        // The last character this reading reads, from 0.
        std::size_t lastRead() const;
        WalkStack stackAfter(std::size_t index) const;

        std::u16string name;
        std::u16string text;
        PostfixReading reading;
        std::u16string verdict;      // as the explanations say it, and a screen reader hears it
        std::u16string verdictShown; // cut to be whole in the column's box
    };

    // The last step's trees and where they differ, found when the walk
    // first reaches it: finding the difference reads every node.
    struct Ending {
        TreePicture program;
        std::optional<TreePicture> textbook;
        std::u16string difference;
    };
    const Ending &ending() const;

    Form program;
    std::optional<Form> textbook;
    std::size_t steps = 0;
    std::u16string line;      // the explanations' line, heard at the last step
    std::u16string lineShown; // the same, cut to be whole in the note
    mutable std::optional<Ending> ended;
};
