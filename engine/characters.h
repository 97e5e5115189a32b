#pragma once

// What each character of a text is to the conversion: an operand, an
// operator with its two priorities, or invalid. The conversion rules, the
// textbook method, reading a form back and the quiz's mistakes all ask here,
// so that the classes and the priorities are written once.

#include <array>
#include <cstdint>

namespace characters {

enum class CharClass : std::uint8_t { Invalid, Operand, Operator };

// Four bytes, so that a lookup is one aligned load.
struct alignas(4) CharInfo {
    CharClass charClass = CharClass::Invalid;
    std::int8_t arrivalPriority = 0; // compared with the top entry's
    std::int8_t storedPriority = 0;  // stored with the operator when pushed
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

inline constexpr std::array<CharInfo, 128> charTable = makeCharTable();

constexpr CharInfo classify(char16_t c)
{
    return c < charTable.size() ? charTable[c] : CharInfo{};
}

// A digit operand: a form of digits alone has a value.
constexpr bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr bool isOperand(char16_t c)
{
    return classify(c).charClass == CharClass::Operand;
}

// The five operators that take two operands; the parentheses only group.
constexpr bool isBinaryOperator(char16_t c)
{
    return classify(c).charClass == CharClass::Operator && c != u'(' && c != u')';
}

// How tightly a binary operator binds: "* / %" (2) above "+ -" (1), as
// their stored priorities say; 0 for anything else.
constexpr int binding(char16_t c)
{
    return isBinaryOperator(c) ? classify(c).storedPriority : 0;
}

} // namespace characters
