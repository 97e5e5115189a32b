#include "engine/convert.h"

#include <array>
#include <cstdint>

namespace {

enum class CharClass : std::uint8_t { Invalid, Operand, Operator };

struct CharInfo {
    CharClass charClass = CharClass::Invalid;
    std::int16_t arrivalPriority = 0; // compared with the top entry's
    std::int16_t storedPriority = 0;  // stored with the operator when pushed
};

// Classification of the ASCII range; every other code unit is invalid.
constexpr std::array<CharInfo, 128> makeCharTable()
{
    std::array<CharInfo, 128> table{};
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        table[c].charClass = CharClass::Operand;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        table[c].charClass = CharClass::Operand;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        table[c].charClass = CharClass::Operand;
    // "(" arrives above everything, so it never pops, and is stored as a
    // barrier. ")" arrives at 0, so it pops whenever the top is no barrier,
    // and is stored as a barrier when it does not pop.
    table[u'('] = {CharClass::Operator, 4, 0};
    table[u')'] = {CharClass::Operator, 0, 0};
    table[u'-'] = {CharClass::Operator, 1, 1};
    table[u'+'] = {CharClass::Operator, 1, 1};
    table[u'*'] = {CharClass::Operator, 2, 2};
    table[u'/'] = {CharClass::Operator, 2, 2};
    table[u'%'] = {CharClass::Operator, 2, 2};
    return table;
}

constexpr std::array<CharInfo, 128> charTable = makeCharTable();

constexpr CharInfo classify(char16_t c)
{
    return c < charTable.size() ? charTable[c] : CharInfo{};
}

// Writes into storage sized beforehand for the longest possible output.
class OutputCursor {
public:
    explicit OutputCursor(char16_t *storage) : begin(storage), end(storage) {}

    void append(char16_t c) { *end++ = c; }
    void clear() { end = begin; }
    std::size_t size() const { return static_cast<std::size_t>(end - begin); }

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
    void push(char16_t symbol, std::int16_t priority)
    {
        opSymbol[top] = symbol;
        opPriority[top] = priority;
        ++top;
    }

    char16_t topSymbol() const { return opSymbol[top - 1]; }
    std::int16_t topPriority() const { return opPriority[top - 1]; }

    // Moves every entry above the nearest barrier to the output, top first.
    void popToBarrier(OutputCursor &output)
    {
        while (topPriority() != 0) {
            output.append(topSymbol());
            --top;
        }
    }

    void discardTop() { --top; }

private:
    std::array<char16_t, operatorStackSize> opSymbol{};
    std::array<std::int16_t, operatorStackSize> opPriority{};
    std::int16_t top = 1;
};

} // namespace

ConversionResult convertInfix(std::u16string_view text)
{
    ConversionResult result;
    if (text.size() > maxInputLength) {
        result.failure = ConversionFailure::InputTooLong;
        return result;
    }

    // The output never grows longer than the text, as each character is
    // written at most once: size it once and write through a cursor.
    result.output.resize(text.size());
    OutputCursor output(result.output.data());
    OperatorStack stack;
    for (const char16_t ch : text) {
        const CharInfo info = classify(ch);
        if (info.charClass == CharClass::Operand) {
            output.append(ch);
        } else if (info.charClass == CharClass::Invalid) {
            // The output so far is dropped, but operators already stacked
            // stay pending and reach the output later.
            result.invalidSeen = true;
            output.clear();
        } else {
            // Only a strictly lower priority pops: it empties the stack
            // down to the nearest barrier, whatever the priorities passed,
            // and discards a "(" found there. A ")" that popped is never
            // stored; equal or higher priorities are pushed without popping.
            if (info.arrivalPriority < stack.topPriority()) {
                stack.popToBarrier(output);
                if (stack.topSymbol() == u'(')
                    stack.discardTop();
                if (ch == u')')
                    continue;
            }
            if (stack.full()) {
                result.failure = ConversionFailure::StackFull;
                result.output.resize(output.size());
                return result;
            }
            stack.push(ch, info.storedPriority);
        }
    }
    stack.popToBarrier(output);
    result.output.resize(output.size());
    return result;
}
