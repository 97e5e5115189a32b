#pragma once

// The textbook method of converting infix into postfix, beside this
// program's own rules, so that learners can see where and why the two part.
// It reads the same operands and operators as convertInfix; "* / %" bind
// tighter than "+ -", all five associate to the left, parentheses must
// match, and the stack has no size limit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TextbookProblem { None, InvalidCharacter, UnmatchedParenthesis, InputTooLong };

struct TextbookResult {
    std::u16string output; // empty unless problem is None
    TextbookProblem problem = TextbookProblem::None;
    std::size_t problemPosition = 0; // index of the character at fault; 0 for InputTooLong
};

// The first problem met reading left to right wins; a "(" still open at the
// end is reported at the last one left open. Never throws.
TextbookResult textbookInfix(std::u16string_view text);

enum class TextbookAction : std::uint8_t {
    OperandCopied,  // appended to the output
    OperatorPushed, // after popping the operators above the nearest "(" that bind at least as tightly
    ParenClosed,    // ")" popped down to its "(" and dropped it
    Flush,          // the end of the text: every operator popped
    Problem,        // the method stopped here; see the result's problem
};

// Steps record sizes rather than copies: the output only grows, so the
// output so far is a prefix of the trace's written text, and the stack after
// a step is the stack before it cut to stackSize, with the character on top
// when the step pushed it. A trace stays linear in the text however deep the
// unbounded stack grows.
// Sizes and positions fit in 32 bits, as a longer text stops at once.
struct TextbookStep {
    TextbookAction action = TextbookAction::Flush;
    char16_t character = 0;       // the character read; 0 at the end
    std::uint32_t position = 0;   // index of the character read; the text's length at the end
    std::uint32_t outputSize = 0; // length of the output so far, after the step
    std::uint32_t stackSize = 0;  // operators and "(" on the stack after the step

    bool pushed() const { return action == TextbookAction::OperatorPushed; }
};

struct TextbookTrace {
    TextbookResult result;           // exactly what textbookInfix returns
    std::u16string written;          // the output until the end or the problem
    std::vector<TextbookStep> steps; // one per character read, then the flush or the problem

    std::u16string_view outputAfter(std::size_t step) const;
    std::u16string_view appendedAt(std::size_t step) const;
};

TextbookTrace traceTextbook(std::u16string_view text);
