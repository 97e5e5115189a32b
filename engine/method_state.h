#pragma once

// Each method's state between two characters (its stack, its output and
// where it has read to) and a step that applies one character to it under a
// policy (engine/method_variants.h): so that a variant can be run from the
// method's own state before a step, and a step graded against each mistake.
// The textbook's own run steps this state; this program's runs the same
// rules (engine/conversion_rules.h) over storage sized once.

#include "engine/conversion_rules.h"
#include "engine/method_variants.h"
#include "engine/textbook.h"
#include "engine/trace.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// This program's rules.
class ProgramState {
public:
    // The method as taught after the first `count` characters of the text.
    static ProgramState after(std::u16string_view text, std::size_t count)
    {
        ProgramState state;
        for (std::size_t i = 0; i < count && i < text.size(); ++i)
            state.step(text[i]);
        return state;
    }

    std::u16string_view stack() const { return operators.symbols(); } // "#" first
    std::u16string_view output() const { return written; }
    std::size_t position() const { return read; }
    bool invalidSeen() const { return invalid; }

    // Failed, and nothing changed, where the character needed an entry
    // and the stack was full.
    // The method's stack ("#" first) and what it appends, after one more
    // character (or the end, where `ch` is 0) under the policy, from this
    // state: what a step graded against a mistake is compared with. Costs
    // what the stack's size costs, whatever the output's.
    template <class Policy> std::pair<std::u16string, std::u16string> attempt(char16_t ch) const
    {
        ProgramState trial;
        trial.operators = operators;
        trial.invalid = invalid;
        if (ch == 0)
            trial.finish<Policy>();
        else if (trial.step<Policy>(ch) == StepAction::Failed)
            return {};
        return {std::u16string(trial.stack()), std::move(trial.written)};
    }

    template <class Policy = method_variants::AsTaught> StepAction step(char16_t ch)
    {
        const std::size_t size = written.size();
        // A step appends at most the whole stack.
        written.resize(size + operatorStackSize);
        conversion_rules::OutputCursor cursor(written.data(), size);
        // A full stack fails before anything is popped or written.
        const StepAction action = conversion_rules::apply<Policy>(ch, operators, cursor, invalid);
        written.resize(cursor.size());
        if (action != StepAction::Failed)
            ++read;
        return action;
    }

    // The end of the text.
    template <class Policy = method_variants::AsTaught> void finish()
    {
        const std::size_t size = written.size();
        written.resize(size + operatorStackSize);
        conversion_rules::OutputCursor cursor(written.data(), size);
        conversion_rules::flush<Policy>(operators, cursor);
        written.resize(cursor.size());
    }

private:
    conversion_rules::OperatorStack operators;
    std::u16string written;
    std::size_t read = 0;
    bool invalid = false;
};

// The textbook's method: "* / %" bind tighter than "+ -", all five
// associate to the left, parentheses must match, the stack has no limit.
class TextbookState {
public:
    static TextbookState after(std::u16string_view text, std::size_t count)
    {
        TextbookState state;
        for (std::size_t i = 0; i < count && i < text.size(); ++i)
            state.step(text[i]);
        return state;
    }

    // As ProgramState::attempt, the stack "#" first; empty where the
    // method stops.
    template <class Policy> std::pair<std::u16string, std::u16string> attempt(char16_t ch) const
    {
        TextbookState trial;
        trial.symbols = symbols;
        trial.openAt = openAt;
        const TextbookAction action = ch == 0 ? trial.finish<Policy>() : trial.step<Policy>(ch);
        if (action == TextbookAction::Problem)
            return {};
        return {u"#" + trial.symbols, std::move(trial.written)};
    }

    void reserve(std::size_t outputLength) { written.reserve(outputLength); }
    std::u16string takeOutput() { return std::move(written); }

    std::u16string_view stack() const { return symbols; } // bottom first, no "#"
    std::u16string_view output() const { return written; }
    std::size_t position() const { return read; }
    // How many "(" are on the stack.
    std::size_t openParentheses() const { return openAt.size(); }
    // Where a step or the end stopped the method, with the character at
    // fault; the text's length at the end, the problem None before.
    TextbookProblem problem() const { return stopped; }
    std::size_t problemPosition() const { return culprit; }

    // Problem, and the state left as it was but for the problem, where the
    // method stops at the character.
    template <class Policy = method_variants::AsTaught> TextbookAction step(char16_t ch)
    {
        using characters::CharClass;
        const characters::CharInfo info = characters::classify(ch);
        TextbookAction action = TextbookAction::OperatorPushed;
        if (info.charClass == CharClass::Operand && Policy::outputsOperands) {
            written.push_back(ch);
            action = TextbookAction::OperandCopied;
        } else if (info.charClass == CharClass::Operand || (ch == u')' && !Policy::closesParentheses)) {
            symbols.push_back(ch);
        } else if (info.charClass == CharClass::Invalid) {
            return stop(TextbookProblem::InvalidCharacter, read);
        } else if (ch == u')') {
            while (!symbols.empty() && symbols.back() != u'(')
                popTop();
            if (symbols.empty())
                return stop(TextbookProblem::UnmatchedParenthesis, read);
            using method_variants::OpenParenAtClose;
            if (Policy::openParenAtClose != OpenParenAtClose::Kept) {
                if (Policy::openParenAtClose == OpenParenAtClose::Written)
                    written.push_back(u'(');
                symbols.pop_back();
                openAt.pop_back();
            }
            action = TextbookAction::ParenClosed;
        } else {
            if (ch != u'(') {
                // The five binary operators bind as this program stores
                // them: "+ -" at 1, "* / %" at 2.
                const std::int8_t strength = info.storedPriority;
                const auto popsTop = [&] {
                    if (symbols.empty() || symbols.back() == u'(')
                        return false;
                    const std::int8_t top = characters::classify(symbols.back()).storedPriority;
                    return !Policy::readsPriority || top > strength || (Policy::popsEqual && top == strength);
                };
                if (Policy::popsToBarrier) {
                    while (popsTop())
                        popTop();
                } else if (popsTop()) {
                    popTop();
                }
            } else {
                openAt.push_back(static_cast<std::uint32_t>(read));
            }
            symbols.push_back(ch);
        }
        ++read;
        return action;
    }

    // Flush, or Problem where a "(" is still open: the last one left open
    // is at fault.
    template <class Policy = method_variants::AsTaught> TextbookAction finish()
    {
        if (!openAt.empty())
            return stop(TextbookProblem::UnmatchedParenthesis, openAt.back());
        if (Policy::flushesTopFirst)
            written.append(symbols.rbegin(), symbols.rend());
        else
            written.append(symbols);
        symbols.clear();
        return TextbookAction::Flush;
    }

private:
    void popTop()
    {
        written.push_back(symbols.back());
        symbols.pop_back();
    }

    TextbookAction stop(TextbookProblem problem, std::size_t at)
    {
        stopped = problem;
        culprit = at;
        return TextbookAction::Problem;
    }

    std::u16string symbols;
    std::vector<std::uint32_t> openAt; // where each "(" on the stack was read
    std::u16string written;
    std::size_t read = 0;
    TextbookProblem stopped = TextbookProblem::None;
    std::size_t culprit = 0;
};
