// The page's way into the words: convertAction's outcome in two parts and
// the copied step tables; the walk and what the page is built from have
// files of their own. Each
// function is a plain export that reads its text from one input buffer and
// answers with JSON in linear memory; module-api.js turns that into plain
// JavaScript values, so the page never holds a C++ object and starts with
// no binding tables to build.
//
// Texts travel as UTF-16 code units into the module, and as UTF-8 JSON out
// of it, where every surrogate half is written as a \u escape: JSON.parse
// gives back exactly the code units C++ held, a lone half included.

#include "window/convert_action.h"
#include "window/explain/copy_failure.h"
#include "window/explain/step_table.h"
#include "window/explain/step_table_copy.h"
#include "window/web/module_io.h"

#include <emscripten/emscripten.h>

#include <string>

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

// What a press shows at once.
EMSCRIPTEN_KEEPALIVE const char *page_convert_shown(std::size_t length)
{
    const ConvertShown shown = convertShown(inputText(length));
    JsonWriter json;
    json.beginObject();
    shownFields(json, shown.output, shown.message, shown.inputCleared);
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

} // extern "C"
