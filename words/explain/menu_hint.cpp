/*
 * Builds the menu line, naming first the gesture that fits the pointer, and adds it to all three
 * forms of an explanation together.
 */
#include "words/explain/menu_hint.h"

#include "words/u16text.h"

#include <utility>

std::u16string menuHintLine(PointerKind pointer)
{
    constexpr std::u16string_view offered = u"：复制步骤表、逐步演示、练习、测验";
    return std::u16string(pointer == PointerKind::Touch ? u"长按本框（或右键、按 Shift+F10）"
                                                        : u"右键本框（或按 Shift+F10、长按）") +
           std::u16string(offered);
}

Explanation withMenuHint(Explanation e, PointerKind pointer)
{
    const std::u16string line = menuHintLine(pointer);
    // The newline only separates, so an empty explanation gets the hint with no blank line before
    // it.
    e.plainText += (e.plainText.empty() ? u"" : u"\n") + line;
    e.richText += u"<p>" + htmlEscaped(line) + u"</p>";
    e.lines.push_back(line);
    return e;
}
