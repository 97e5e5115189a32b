#pragma once

// Which tab of the learning window is open, and where the window's text,
// the conversions and the keys go, the same in every window: a tab opens
// only on a text it can show, the one open before leaving; a tab's button
// or letter for the open tab, or for one that cannot show the text, keeps
// the tab that is open; while the open tab holds the window (a question
// waiting for its answer) every other tab asked for keeps it too, and it
// says why; a conversion goes to the open tab, or hides the
// window where that tab cannot show it; a key goes to the open tab first,
// then, without Ctrl, to the tabs' letters.

#include "words/tabs/learning_tab.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LearningTabs {
public:
    // `selected` hears which tab is open after every open or refusal, for
    // the window's tab buttons.
    explicit LearningTabs(std::function<void(LearningTabId)> selected);

    // The next tab, in the order of LearningTabId; its controls hidden
    // until it opens. The first one added is open until another is.
    void add(LearningTab &tab);

    LearningTabId current() const { return openTab; }
    LearningTab &shown() const { return *tabs[static_cast<std::size_t>(openTab)]; }
    LearningTab &tab(LearningTabId id) const { return *tabs[static_cast<std::size_t>(id)]; }
    const std::u16string &text() const { return walked; }

    // The tab on the text, entered even where it was open already; nothing
    // where it cannot show the text. While the open tab holds the window,
    // that tab is shown again instead and says why. Whether a tab shows.
    bool open(LearningTabId id, std::u16string_view text);
    // Whether open() would show a tab.
    bool opens(LearningTabId id, std::u16string_view text) const;
    // A tab's button or letter, or a tab's request, on the window's text,
    // at that step where the tab has steps (0: its first).
    void request(LearningTabId id, std::size_t step = 0);
    // A new conversion; false where the open tab cannot show it, and the
    // window is to hide.
    bool converted(std::u16string_view text);
    // A key no control took; whether it was a tab's.
    bool keyPressed(char16_t key, bool control);

private:
    // Another tab asked for while the open one holds the window: the open
    // one shown again, saying why. Whether it was.
    bool keptByHolder(LearningTabId id);

    std::function<void(LearningTabId)> selected;
    std::vector<LearningTab *> tabs;
    LearningTabId openTab = LearningTabId::Walk;
    std::u16string walked; // the text the open tab is about
};
