#pragma once

// What the learning module tells the page's script, which only draws it:
// a view's drawing (a tab's view, by the tab) or the frame's (no tab), by
// name, with its values in JSON. The script reads it at once, before any
// call it makes back. And what the module asks of it: the control of a
// view's table that holds the focus, which only the page knows.

#include "words/tabs/learning_tab.h"

#include <optional>
#include <string_view>

void tellPage(std::optional<LearningTabId> view, std::string_view what, std::string_view json = "null");

// The index in the view's table (`table`: the walk's own 0, its step
// stage's 1) of the element that holds the focus, or -1.
int pageFocusIndex(LearningTabId view, int table = 0);

template <class Control> std::optional<Control> pageFocus(LearningTabId view, int table = 0)
{
    const int at = pageFocusIndex(view, table);
    if (at < 0 || at >= static_cast<int>(Control::Count))
        return std::nullopt;
    return static_cast<Control>(at);
}
