#pragma once

// How a character of the user's text is written in the explanations: as
// itself, or by its code where it would not show (controls, format marks,
// lone surrogate halves, private use, unassigned code units, and every kind
// of space but the plain one). A space shown by itself is named.

#include <string>

bool showsByCode(char16_t c);

// The character itself, or "U+XXXX".
std::u16string readable(char16_t c);

// A character shown by itself, as in a step's 读入 cell: readable(c), but
// the plain space by its name, 空格.
std::u16string readableAlone(char16_t c);

// readableAlone(c) in Chinese quotation marks: “c”.
std::u16string quoted(char16_t c);
