#pragma once

// A screen as the page's module answers it: "controls", one object a
// control in the order of its enum ({"shown", "enabled", "checked", "text"
// (null where the control keeps its own), "mark"}), "focus" (the control's
// index, or null) and "announcement". The page's table of elements is in
// the same order.

#include "words/screen.h"
#include "window/web/json_writer.h"

#include <string_view>

template <class Control> void writeScreen(JsonWriter &json, const Screen<Control> &screen)
{
    static constexpr std::string_view marks[] = {"", "right", "chosen", "chosenWrong"};
    json.beginObject();
    json.key("controls").beginArray();
    for (const ControlState &c : screen.controls) {
        json.beginObject();
        json.key("shown").value(c.shown);
        json.key("enabled").value(c.enabled);
        json.key("checked").value(c.checked);
        json.key("text");
        if (c.text)
            json.value(std::u16string_view(*c.text));
        else
            json.null();
        json.key("mark").utf8(marks[static_cast<std::size_t>(c.mark)]);
        json.endObject();
    }
    json.endArray();
    json.key("focus");
    if (screen.focus)
        json.value(static_cast<std::size_t>(*screen.focus));
    else
        json.null();
    json.key("announcement").value(std::u16string_view(screen.announcement));
    json.endObject();
}
