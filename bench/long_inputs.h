#pragma once

// Long inputs of known shapes, shared by the benchmarks, at any length; at
// 32,767 characters they are as long as the input box takes.

#include <string>
#include <string_view>

inline std::u16string cycle(std::u16string_view pattern, std::size_t length)
{
    std::u16string s;
    s.reserve(length);
    while (s.size() < length)
        s += pattern.substr(0, length - s.size());
    return s;
}

inline std::u16string operandsOnly(std::size_t length)
{
    return cycle(u"abcdefghijklmnopqrstuvwxyz0123456789", length);
}

// Every operator and both parentheses, nesting a few levels deep, with the
// stack returning to its bottom entry after each piece; converts cleanly.
// Whole pieces, then a rest with no parentheses: every "(" has its ")", so
// the textbook method converts it too, and a yardstick shows as long an
// output as the program does.
inline std::u16string mixedExpression(std::size_t length)
{
    constexpr std::u16string_view piece = u"(a+b*(c-d)/e%f)-g*h+((i/j)-k%(l+m))*n-";
    const std::size_t whole = (length - 1) / piece.size() * piece.size();
    return cycle(piece, whole) + cycle(u"o*p-", length - 1 - whole) + u"z";
}

// Agrees with the textbook method at every step and evaluates, so every
// explanation runs over the whole text.
inline std::u16string digitChain(std::size_t length)
{
    return cycle(u"1*2-", length - 1) + u"3";
}

inline std::u16string invalidHeavy(std::size_t length)
{
    return cycle(u"a \u4e2d+b$ \u6587*c. ", length);
}
