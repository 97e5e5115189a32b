/*
 * Routes requests, conversions and keys to the one open tab. A switch by button or letter goes
 * through request() into open(), which lets a holding tab refuse before the old tab gets leave()
 * and the new one enter(). Tabs are found by their position in the list, so they must be added in
 * id order before other calls.
 */
#include "words/tabs/learning_tabs.h"

#include <utility>

LearningTabs::LearningTabs(std::function<void(LearningTabId)> onSelected) : selected(std::move(onSelected)) {}

void LearningTabs::add(LearningTab &added)
{
    tabs.push_back(&added);
    added.leave();
    selected(openTab);
}

bool LearningTabs::opens(LearningTabId id, std::u16string_view text) const
{
    return shown().holdsWindow() || tab(id).opensOn(text);
}

bool LearningTabs::open(LearningTabId id, std::u16string_view text)
{
    if (!opens(id, text))
        return false;
    walked = text;
    if (keptByHolder(id))
        return true;
    if (id != openTab) {
        shown().leave();
        openTab = id;
    }
    selected(openTab);
    shown().enter(walked);
    return true;
}

void LearningTabs::request(LearningTabId id, std::size_t step)
{
    if (keptByHolder(id))
        return;
    // open() runs only for a different tab; when it refuses, the still-open tab is announced
    // again.
    if (id == openTab || !open(id, walked)) {
        selected(openTab);
        return;
    }
    if (step > 0)
        shown().moveTo(step);
}

bool LearningTabs::keptByHolder(LearningTabId id)
{
    if (id == openTab || !shown().holdsWindow())
        return false;
    selected(openTab);
    shown().keptOpen();
    return true;
}

bool LearningTabs::converted(std::u16string_view text)
{
    // Kept even on refusal, so a later request() for another tab uses the new text.
    walked = text;
    if (!shown().opensOn(text))
        return false;
    shown().converted(text);
    return true;
}

bool LearningTabs::keyPressed(char16_t key, bool control)
{
    if (shown().keyPressed(key, control))
        return true;
    if (control)
        return false;
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]->opensBy(key)) {
            request(static_cast<LearningTabId>(i));
            return true;
        }
    return false;
}
