#pragma once

// What the learning module tells the page's script, which only draws it:
// a view's drawing (a tab's view, by the tab) or the frame's (no tab), by
// name, with its values in JSON. The script reads it at once, before any
// call it makes back.

#include "words/tabs/learning_tab.h"

#include <optional>
#include <string_view>

void tellPage(std::optional<LearningTabId> view, std::string_view what, std::string_view json = "null");
