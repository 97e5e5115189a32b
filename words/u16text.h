#pragma once

// Small pieces for building UTF-16 sentences without a toolkit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The halves of a surrogate pair.
constexpr bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// A whole number in decimal digits.
std::u16string decimal(std::int64_t n);

// Safe inside HTML elements and quoted attributes: & < > " become entities.
std::u16string htmlEscaped(std::u16string_view text);

std::u16string joined(const std::vector<std::u16string> &parts, std::u16string_view separator);

// UTF-8 for the clipboard's HTML; a lone surrogate half becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
void appendUtf8(std::string &out, std::u16string_view text);

// Appends what toUtf8(htmlEscaped(text)) gives, with no string in between.
void appendHtmlUtf8(std::string &out, std::u16string_view text);
