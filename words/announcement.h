#pragma once

// What a screen reader says when the window changes under it, without the
// focus moving: after a conversion, the output box's name and text, then
// the message, if any, and why it is shown; after an undo in the input box,
// the text it brought back. Each window hands these sentences to its
// platform's announcement mechanism as they stand.

#include <cstddef>
#include <string>
#include <string_view>

// A box's text longer than this is spoken by its ends and its length.
inline constexpr std::size_t spokenCharacters = 40;
// Characters spoken at each end of a longer text.
inline constexpr std::size_t spokenAtEachEnd = 10;

// A box's name and its text as a screen reader should hear it: an empty
// text in words, a long one by its first and last characters and its
// length.
std::u16string spokenBox(std::u16string_view name, std::u16string_view text);

// After a conversion: TH with its text, then the message and its reason.
std::u16string conversionAnnouncement(std::u16string_view output, std::u16string_view message,
                                      std::u16string_view reason);

// A message shown away from a conversion, and why.
std::u16string messageAnnouncement(std::u16string_view message, std::u16string_view reason);

// After an undo in TZ: the text it holds again.
std::u16string undoAnnouncement(std::u16string_view restored);
