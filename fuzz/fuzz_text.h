#pragma once

// The text every fuzz target converts, from libFuzzer's bytes.

#include "engine/convert.h"

#include <cstdint>
#include <cstring>
#include <string>

// Pairs of bytes are code units. An odd last byte repeats the text, so that
// short inputs also reach the longest texts and the length limit.
inline std::u16string fuzzText(const std::uint8_t *data, std::size_t size)
{
    std::u16string unit(size / 2, u'\0');
    std::memcpy(unit.data(), data, unit.size() * 2);
    const std::size_t copies = size % 2 == 1 ? data[size - 1] * 64u + 1 : 1;
    std::u16string text;
    for (std::size_t i = 0; i < copies && text.size() <= maxInputLength; ++i)
        text += unit;
    return text;
}
