#pragma once

// The window's own words and the names its controls are known by.

#include <string_view>

namespace captions {

inline constexpr std::u16string_view window = u"Form1";
inline constexpr std::u16string_view convertButton = u"转换";
// The boxes' captions are drawn in the background picture; screen readers
// get them as the boxes' accessible names.
inline constexpr std::u16string_view inputBox = u"中缀表达式";
inline constexpr std::u16string_view outputBox = u"后缀表达式";

} // namespace captions
