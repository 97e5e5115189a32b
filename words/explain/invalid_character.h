#pragma once

// Why a character of the user's text is not taken, said so that a learner
// can mend it. A Chinese input method types full-width twins of the
// characters the conversion takes (（ ） ＋ － and full-width letters and
// digits) and the ideographic space; such a character is named for what it
// is, with the character to type instead.

#include <optional>
#include <string>

// The character the conversion takes that c stands for: the ASCII twin of a
// full-width operand or operator, "*" for "×", "/" for "÷"; none for every
// other character.
std::optional<char16_t> acceptedTwin(char16_t c);

// What follows the quoted character in the line that names it:
// "不是字母、数字或运算符", or for a twin "是全角字符，请换成半角的“(”（切换到英文输入）".
std::u16string invalidCharacterReason(char16_t c);
