// The page's way into the words: convertAction's outcome in two parts, the
// copied step tables and where the tooltips open; the walk and what the page is built from have
// files of their own. Each
// function is a plain export that reads its text from one input buffer and
// answers with JSON in linear memory; module-api.js turns that into plain
// JavaScript values, so the page never holds a C++ object and starts with
// no binding tables to build.
//
// Texts travel as UTF-16 code units into the module, and as UTF-8 JSON out
// of it, where every surrogate half is written as a \u escape: JSON.parse
// gives back exactly the code units C++ held, a lone half included.

#include "words/convert/convert_action.h"
#include "words/explain/copy_failure.h"
#include "words/explain/step_table.h"
#include "words/explain/step_table_copy.h"
#include "words/tooltip_place.h"
#include "window/web/module_io.h"
#include "window/web/screen_json.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

namespace {

void explanation(JsonWriter &json, const Explanation &e)
{
    json.beginObject();
    json.key("table").beginArray();
    for (const StepRow &row : e.table)
        json.texts(row.cells());
    json.endArray();
    json.key("lines").texts(e.lines);
    json.key("plainText").value(e.plainText);
    json.endObject();
}

void shownFields(JsonWriter &json, const std::u16string &output, const std::u16string &message, bool inputCleared)
{
    json.key("output").value(output);
    json.key("message").value(message);
    json.key("inputCleared").value(inputCleared);
}

void explainedFields(JsonWriter &json, const Explanation &steps, const Explanation &reason,
                     const std::u16string &announcement)
{
    json.key("steps");
    explanation(json, steps);
    json.key("reason");
    explanation(json, reason);
    json.key("announcement").value(announcement);
}

// The whole numbers of a text, each after a space, a minus sign before it
// where it is below zero.
std::vector<int> numbersIn(std::u16string_view text)
{
    std::vector<int> numbers;
    bool inNumber = false, negative = false;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            if (!inNumber)
                numbers.push_back(0);
            inNumber = true;
            numbers.back() = numbers.back() * 10 + (negative ? -(c - u'0') : c - u'0');
        } else {
            inNumber = false;
            negative = c == u'-';
        }
    }
    return numbers;
}

} // namespace

extern "C" {

// convertAction's outcome, whole.
EMSCRIPTEN_KEEPALIVE const char *page_convert_action(std::size_t length)
{
    const ConvertOutcome outcome = convertAction(inputText(length));
    JsonWriter json;
    json.beginObject();
    shownFields(json, outcome.output, outcome.message, outcome.inputCleared);
    explainedFields(json, outcome.steps, outcome.reason, outcome.announcement);
    json.endObject();
    return answerWith(json);
}

// What a press shows at once, and Form1's screen, TH veiled or not.
EMSCRIPTEN_KEEPALIVE const char *page_convert_shown(std::size_t length, bool veiled)
{
    const ConvertShown shown = convertShown(inputText(length));
    JsonWriter json;
    json.beginObject();
    shownFields(json, shown.output, shown.message, shown.inputCleared);
    json.key("screen");
    writeScreen(json, form1Screen(shown.output, shown.message, veiled));
    json.endObject();
    return answerWith(json);
}

// What explains it, made after the press's frame.
EMSCRIPTEN_KEEPALIVE const char *page_explain_conversion(std::size_t length, bool touch)
{
    const ConvertExplained explained =
        explainConversion(inputText(length), touch ? PointerKind::Touch : PointerKind::Mouse);
    JsonWriter json;
    json.beginObject();
    explainedFields(json, explained.steps, explained.reason, explained.announcement);
    json.endObject();
    return answerWith(json);
}

EMSCRIPTEN_KEEPALIVE const char *page_copy_step_table(std::size_t length, bool textbook, bool crlf)
{
    const StepTableCopy copy = copyStepTable(inputText(length), textbook ? StepMethod::Textbook : StepMethod::Program,
                                             crlf ? LineEnd::CrLf : LineEnd::Lf);
    JsonWriter json;
    json.beginObject();
    json.key("plainText").value(copy.plainText);
    json.key("html").utf8(htmlDocument(copy.html));
    json.endObject();
    return answerWith(json);
}

// What the page says when the browser let it write to the clipboard neither
// way.
EMSCRIPTEN_KEEPALIVE const char *page_copy_failure_notice()
{
    const CopyFailureNotice notice = copyFailureNotice(CopyFailure::BrowserRefused);
    JsonWriter json;
    json.beginObject();
    json.key("message").value(notice.message);
    json.key("reason");
    explanation(json, notice.reason);
    json.key("announcement").value(notice.announcement);
    json.endObject();
    return answerWith(json);
}

// Where TH's or message's tooltip opens, from the page's whole CSS pixels:
// the viewport inside its margin (left, top, width, height), the tooltip's
// width and height, where it is wanted (x, y), the least height it may
// scroll in, how many rectangles to keep clear and each (left, top, width,
// height), then how many never to cover and each.
EMSCRIPTEN_KEEPALIVE const char *page_tooltip_place(std::size_t length)
{
    const std::vector<int> numbers = numbersIn(inputText(length));
    std::size_t next = 0;
    const auto take = [&] { return next < numbers.size() ? numbers[next++] : 0; };
    const auto rect = [&] {
        const int left = take(), top = take(), width = take();
        return layout::Rect{left, top, width, take()};
    };
    layout::TooltipRoom room;
    room.screen = rect();
    room.width = take();
    room.height = take();
    room.wanted.x = take();
    room.wanted.y = take();
    room.shortestHeight = take();
    for (std::vector<layout::Rect> *rects : {&room.keepClear, &room.neverCover})
        for (int count = take(); count > 0 && next < numbers.size(); --count)
            rects->push_back(rect());
    const layout::TooltipPlace place = layout::tooltipPlace(room);
    JsonWriter json;
    json.beginObject();
    json.key("left").value(place.left);
    json.key("top").value(place.top);
    json.key("height").value(place.height);
    json.key("covers").value(place.covers);
    json.endObject();
    return answerWith(json);
}

} // extern "C"
