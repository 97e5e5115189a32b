/*
 * Decides whether a UTF-16 unit can appear as itself and spells out those that cannot. The writers
 * build on each other: quoted on readableAlone, and that on readable.
 */
#include "words/explain/character_display.h"

#include <algorithm>
#include <array>

namespace {

struct CodeUnitRange {
    char16_t first;
    char16_t last;
};

// Generated from Unicode's character database at build time, sorted.
constexpr CodeUnitRange codeShownRanges[] = {
#include "code_shown_ranges.inc"
};

} // namespace

bool showsByCode(char16_t c)
{
    // Finds the first range starting after c, so in a sorted table only the one before it can hold
    // c. With ranges 10–20 and 30–40, 25 steps back to 10–20 and fails against 20.
    const auto after = std::upper_bound(std::begin(codeShownRanges), std::end(codeShownRanges), c,
                                        [](char16_t unit, const CodeUnitRange &range) { return unit < range.first; });
    return after != std::begin(codeShownRanges) && c <= std::prev(after)->last;
}

std::u16string readable(char16_t c)
{
    if (!showsByCode(c))
        return std::u16string(1, c);
    constexpr std::array<char16_t, 16> hex = {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7',
                                              u'8', u'9', u'A', u'B', u'C', u'D', u'E', u'F'};
    std::u16string code = u"U+";
    // Highest digit first, leading zeros kept: 0x00AD gives 00AD.
    for (int shift = 12; shift >= 0; shift -= 4)
        code += hex[(c >> shift) & 0xF];
    return code;
}

std::u16string readableAlone(char16_t c)
{
    // “ ” would tell a learner, and a screen reader, nothing.
    return c == u' ' ? std::u16string(u"空格") : readable(c);
}

std::u16string quoted(char16_t c)
{
    return u"“" + readableAlone(c) + u"”";
}
