#pragma once

// The named mistakes by name, as the practice's grades and the quiz's
// options and summary say them: each written once here.

#include <string_view>

namespace mistake_names {

// Converting.
inline constexpr std::u16string_view equalStays = u"同级不弹出";
inline constexpr std::u16string_view popsOne = u"只弹一个";
inline constexpr std::u16string_view ignoresPriority = u"不看优先级";
inline constexpr std::u16string_view endReversed = u"结尾顺序反了";
// Only a hand simulation makes these.
inline constexpr std::u16string_view operandPushed = u"运算数入栈了";
inline constexpr std::u16string_view closeParenPushed = u"“)”入栈了";
inline constexpr std::u16string_view openParenKept = u"没弃去“(”";

// Reading a postfix form back.
inline constexpr std::u16string_view operandsSwapped = u"操作数顺序反了";
inline constexpr std::u16string_view parenthesesLeftOut = u"少了括号";
inline constexpr std::u16string_view parenthesesAdded = u"多了括号";
inline constexpr std::u16string_view parenthesesMoved = u"括号加错了地方";

} // namespace mistake_names
