#pragma once

// How a character of the user's text is written in the explanations: as
// itself, or by its code where it would not show (controls, format marks,
// lone surrogate halves, private use, unassigned code units, and every kind
// of space but the plain one).

#include <string>

bool showsByCode(char16_t c);

// The character itself, or "U+XXXX".
std::u16string readable(char16_t c);

// readable(c) in Chinese quotation marks: “c”.
std::u16string quoted(char16_t c);
