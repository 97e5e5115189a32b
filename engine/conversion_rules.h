#pragma once

// The conversion rules, written once. convertInfix runs them with an
// observer that does nothing, which compiles away; traceInfix runs them with
// one that records every step; a named mistake runs them under its policy
// (engine/method_variants.h). Reached from outside the engine only
// through ProgramState (engine/method_state.h).

#include "engine/characters.h"
#include "engine/convert.h"
#include "engine/method_variants.h"
#include "engine/trace.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace conversion_rules {

using characters::CharClass;
using characters::CharInfo;
using characters::classify;

// Writes into storage sized beforehand for the longest possible output.
class OutputCursor {
public:
    explicit OutputCursor(char16_t *storage) : begin(storage), end(storage) {}
    // Appending after the first `used` characters already written.
    OutputCursor(char16_t *storage, std::size_t used) : begin(storage), end(storage + used) {}

    void append(char16_t c) { *end++ = c; }
    void clear() { end = begin; }
    std::size_t size() const { return static_cast<std::size_t>(end - begin); }
    std::u16string_view since(std::size_t start) const { return {begin + start, size() - start}; }

private:
    char16_t *begin;
    char16_t *end;
};

// The fixed operator stack. Entry 0 is the bottom entry "#" and is never
// removed; every entry stored with priority 0 is a barrier that popping
// never passes.
class OperatorStack {
public:
    OperatorStack()
    {
        opSymbol[0] = u'#';
        opPriority[0] = 0;
    }

    bool full() const { return top == operatorStackSize; }

    // The caller checks full() first.
    void push(char16_t symbol, std::int8_t priority)
    {
        opSymbol[top] = symbol;
        opPriority[top] = priority;
        ++top;
        topPriorityKept = priority;
    }

    char16_t topSymbol() const { return opSymbol[top - 1]; }
    std::int8_t topPriority() const { return topPriorityKept; }

    // Moves every entry above the nearest barrier to the output, top first.
    void popToBarrier(OutputCursor &output)
    {
        // A local counter: the compiler need not reload it after each write.
        int at = top;
        while (opPriority[at - 1] != 0) {
            output.append(opSymbol[at - 1]);
            --at;
        }
        top = at;
        topPriorityKept = 0;
    }

    // Moves the top entry alone to the output.
    void popTop(OutputCursor &output)
    {
        output.append(opSymbol[top - 1]);
        discardTop();
    }

    // Moves every entry above the nearest barrier to the output, bottom
    // first.
    void popToBarrierBottomFirst(OutputCursor &output)
    {
        int barrier = top;
        while (opPriority[barrier - 1] != 0)
            --barrier;
        for (int at = barrier; at < top; ++at)
            output.append(opSymbol[at]);
        top = barrier;
        topPriorityKept = 0;
    }

    void discardTop()
    {
        --top;
        topPriorityKept = opPriority[top - 1];
    }

    // The symbols in use, bottom entry first.
    std::u16string_view symbols() const { return {opSymbol.data(), static_cast<std::size_t>(top)}; }

private:
    std::array<char16_t, operatorStackSize> opSymbol{};
    std::array<std::int8_t, operatorStackSize> opPriority{};
    int top = 1; // a machine word: indexing with it needs no widening
    // The top entry's priority, which every operator compares with: kept
    // here, it is not read back from the entry just written.
    std::int8_t topPriorityKept = 0;
};

// What an operand pushed by mistake is stored with: above every operator.
inline constexpr std::int8_t operandPushedPriority = 3;

// Told what each character did; see traceInfix for the recording one.
struct NoObserver {
    void step(std::size_t, char16_t, StepAction, const OperatorStack &, const OutputCursor &, std::size_t) {}
    void flushed(std::size_t, const OperatorStack &, const OutputCursor &, std::size_t) {}
    void failed(ConversionFailure, std::size_t, char16_t, const OperatorStack &) {}
};

// Applies one character to the stack and the output under the policy;
// Failed where it needed an entry and found the stack full. An invalid
// character empties the output and sets invalidSeen.
template <class Policy>
inline StepAction apply(char16_t ch, OperatorStack &stack, OutputCursor &output, bool &invalidSeen)
{
    const CharInfo info = classify(ch);
    if (info.charClass == CharClass::Operand) {
        if constexpr (!Policy::outputsOperands) {
            if (stack.full())
                return StepAction::Failed;
            // Above every operator, so that the next one pops it.
            stack.push(ch, operandPushedPriority);
            return StepAction::OperatorPushed;
        }
        output.append(ch);
        return StepAction::OperandCopied;
    }
    if (info.charClass == CharClass::Invalid) {
        // The output so far is dropped, but operators already stacked
        // stay pending and reach the output later.
        invalidSeen = true;
        output.clear();
        return StepAction::InvalidCharacter;
    }
    // Only a strictly lower priority pops: it empties the stack down to the
    // nearest barrier, whatever the priorities passed, and discards a "("
    // found there. A ")" that popped is never stored; equal or higher
    // priorities are pushed without popping, so a ")" arriving on a barrier
    // becomes a barrier itself. Unread priorities, every operator but "("
    // arrives at the lowest.
    const std::int8_t arrival = Policy::readsPriority || ch == u'(' ? info.arrivalPriority : 0;
    StepAction action = StepAction::OperatorPushed;
    bool pushes = true;
    const bool closes = Policy::closesParentheses || ch != u')';
    if (arrival < stack.topPriority() && !closes) {
        action = StepAction::CloseParenStoredAsBarrier;
    } else if (arrival < stack.topPriority()) {
        if (Policy::popsToBarrier || ch == u')')
            stack.popToBarrier(output);
        else
            stack.popTop(output);
        action = StepAction::PoppedToBarrier;
        if (stack.topSymbol() == u'(') {
            using method_variants::OpenParenAtClose;
            if (ch != u')' || Policy::openParenAtClose == OpenParenAtClose::Discarded) {
                stack.discardTop();
                action = StepAction::PoppedToBarrierAndDiscardedOpenParen;
            } else if (Policy::openParenAtClose == OpenParenAtClose::Written) {
                stack.popTop(output);
            }
        }
        pushes = ch != u')';
    } else if (ch == u')') {
        action = StepAction::CloseParenStoredAsBarrier;
    }
    if (pushes) {
        if (stack.full())
            return StepAction::Failed;
        stack.push(ch, info.storedPriority);
    }
    return action;
}

// The end of the text: the stack emptied down to the nearest barrier.
template <class Policy> inline void flush(OperatorStack &stack, OutputCursor &output)
{
    if (Policy::flushesTopFirst)
        stack.popToBarrier(output);
    else
        stack.popToBarrierBottomFirst(output);
}

template <class Policy = method_variants::AsTaught, class Observer>
ConversionResult run(std::u16string_view text, Observer &observer)
{
    ConversionResult result;
    if (text.size() > maxInputLength) {
        result.failure = ConversionFailure::InputTooLong;
        observer.failed(result.failure, 0, text.front(), OperatorStack());
        return result;
    }

    // The output never grows longer than the text, as each character is
    // written at most once: size it once and write through a cursor.
    result.output.resize(text.size());
    OutputCursor output(result.output.data());
    OperatorStack stack;
    for (std::size_t position = 0; position < text.size(); ++position) {
        const char16_t ch = text[position];
        const std::size_t outputBefore = output.size();
        const StepAction action = apply<Policy>(ch, stack, output, result.invalidSeen);
        if (action == StepAction::Failed) {
            result.failure = ConversionFailure::StackFull;
            result.output.resize(output.size());
            observer.failed(result.failure, position, ch, stack);
            return result;
        }
        observer.step(position, ch, action, stack, output, outputBefore);
    }
    const std::size_t outputBefore = output.size();
    flush<Policy>(stack, output);
    observer.flushed(text.size(), stack, output, outputBefore);
    result.output.resize(output.size());
    return result;
}

} // namespace conversion_rules
