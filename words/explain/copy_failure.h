#pragma once

// What the window says when a copy could not reach the clipboard: the label
// message shows copyFailedMessage, its tooltip says why, and a screen
// reader hears both. Nothing else changes; the next copy or conversion puts
// the last conversion's own message back.

#include "words/explain/explanation.h"

#include <string>
#include <string_view>

enum class CopyFailure {
    ClipboardBusy,    // another program kept the clipboard open
    ClipboardRefused, // the system took the clipboard but not what was put on it
    BrowserRefused,   // the browser let the page write neither way
};

inline constexpr std::u16string_view copyFailedMessage = u"复制失败！！";

struct CopyFailureNotice {
    std::u16string message;      // the label's caption
    Explanation reason;          // the label's tooltip and description
    std::u16string announcement; // what a screen reader says
};

CopyFailureNotice copyFailureNotice(CopyFailure failure);
