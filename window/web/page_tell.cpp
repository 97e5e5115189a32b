#include "window/web/page_tell.h"

#include <emscripten/emscripten.h>

#include <cstddef>

// learningTold is learning-api.js's, in the same scope as this module's
// own script.
EM_JS(void, page_tell, (int view, const char *what, std::size_t whatLength, const char *json, std::size_t jsonLength),
      { learningTold(view, what, whatLength, json, jsonLength); });

void tellPage(std::optional<LearningTabId> view, std::string_view what, std::string_view json)
{
    page_tell(view ? static_cast<int>(*view) : -1, what.data(), what.size(), json.data(), json.size());
}

// learningFocused is learning-api.js's too.
EM_JS(int, page_focus_index, (int view, int table), { return learningFocused(view, table); });

int pageFocusIndex(LearningTabId view, int table)
{
    return page_focus_index(static_cast<int>(view), table);
}
