// The page's way into the words: convertAction's outcome in two parts, the
// copied step tables, the walk and what the page is built from. Each
// function is a plain export that reads its text from one input buffer and
// answers with JSON in linear memory; module-api.js turns that into plain
// JavaScript values, so the page never holds a C++ object and starts with
// no binding tables to build.
//
// Texts travel as UTF-16 code units into the module, and as UTF-8 JSON out
// of it, where every surrogate half is written as a \u escape: JSON.parse
// gives back exactly the code units C++ held, a lone half included.

#include "engine/convert.h"
#include "window/captions.h"
#include "window/convert_action.h"
#include "window/copy_failure.h"
#include "window/layout.h"
#include "window/step_table.h"
#include "window/step_table_copy.h"
#include "window/step_walk.h"
#include "window/walk_layout.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Writes one JSON value; commas come by themselves.
class JsonWriter {
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    JsonWriter &key(std::string_view name)
    {
        separate();
        out += '"';
        out += name;
        out += "\":";
        first = true;
        return *this;
    }

    void value(std::u16string_view text)
    {
        separate();
        out += '"';
        for (const char16_t c : text)
            unit(c);
        out += '"';
    }
    // Text that is UTF-8 already.
    void utf8(std::string_view text)
    {
        separate();
        out += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
                escape(static_cast<unsigned char>(c));
            else
                out += c;
        }
        out += '"';
    }
    void value(bool b)
    {
        separate();
        out += b ? "true" : "false";
    }
    // Layout lengths and counts: whole, or to four decimal places.
    void value(double number)
    {
        separate();
        const long long scaled = std::llround(number * 10000);
        if (scaled < 0)
            out += '-';
        const unsigned long long magnitude = static_cast<unsigned long long>(scaled < 0 ? -scaled : scaled);
        out += std::to_string(magnitude / 10000);
        std::string fraction = std::to_string(magnitude % 10000 + 10000).substr(1);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        if (!fraction.empty())
            out += '.' + fraction;
    }
    void value(int number) { value(static_cast<double>(number)); }
    void value(std::size_t number) { value(static_cast<double>(number)); }
    void null()
    {
        separate();
        out += "null";
    }

    template <typename Strings> void texts(const Strings &strings)
    {
        beginArray();
        for (const auto &s : strings)
            value(std::u16string_view(s));
        endArray();
    }

    std::string out;

private:
    void open(char bracket)
    {
        separate();
        out += bracket;
        first = true;
    }
    void close(char bracket)
    {
        out += bracket;
        first = false;
    }
    void separate()
    {
        if (!first)
            out += ',';
        first = false;
    }
    void escape(unsigned code)
    {
        static constexpr char hex[] = "0123456789abcdef";
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += hex[(code >> shift) & 0xF];
    }
    void unit(char16_t c)
    {
        if (c < 0x80) {
            if (c == u'"' || c == u'\\' || c < 0x20)
                escape(c);
            else
                out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            escape(c);
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    bool first = true;
};

// The text the next call reads, written there by the page, and the last
// answer, which the page reads before it calls again.
std::u16string input;
std::string answer;

std::u16string_view inputText(std::size_t length)
{
    return std::u16string_view(input).substr(0, length);
}

const char *answerWith(JsonWriter &json)
{
    answer = std::move(json.out);
    return answer.c_str();
}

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

// The walk through the page's last conversion, kept here between its steps
// so that a step costs the same whatever the text's length.
std::optional<StepWalk> pageWalk;
WalkCursor pageCursor;

void walkMethod(JsonWriter &json, const WalkMethod &method)
{
    json.beginObject();
    json.key("action").value(method.row.action);
    json.key("output").value(method.output);
    json.key("stack").texts(method.stack.boxes);
    json.key("stackDescription").value(method.stack.description);
    json.endObject();
}

void walkStep(JsonWriter &json, std::size_t number)
{
    const WalkStep step = pageWalk->step(number);
    json.beginObject();
    json.key("number").value(step.number);
    json.key("before").value(step.text.before);
    json.key("read").value(step.text.read);
    json.key("after").value(step.text.after);
    json.key("program");
    walkMethod(json, step.program);
    json.key("textbook");
    if (step.textbook)
        walkMethod(json, *step.textbook);
    else
        json.null();
    json.key("textbookNote").value(step.textbookNote);
    json.key("parting").value(step.parting);
    json.key("note").value(step.note);
    json.key("position").value(step.position);
    json.key("timelineText").value(pageWalk->timelineText(step.number));
    json.key("announcement").value(step.announcement);
    json.endObject();
}

std::size_t stepNumber(double number)
{
    return number < 1 ? 1 : static_cast<std::size_t>(number);
}

// A place from the layout in CSS pixels, which are pixels at 96 dots per
// inch.
constexpr int cssDpi = 96;

void cssPlace(JsonWriter &json, const layout::Rect &r)
{
    json.beginObject();
    json.key("left").value(layout::toPixels(r.left, cssDpi));
    json.key("top").value(layout::toPixels(r.top, cssDpi));
    json.key("width").value(layout::toPixels(r.width, cssDpi));
    json.key("height").value(layout::toPixels(r.height, cssDpi));
    json.endObject();
}

void cssLength(JsonWriter &json, std::string_view name, int twips)
{
    json.key(name).value(layout::toPixels(twips, cssDpi));
}

} // namespace

extern "C" {

// Room for the next call's text of length code units; the page writes it
// there.
EMSCRIPTEN_KEEPALIVE char16_t *page_input(std::size_t length)
{
    input.resize(length);
    return input.data();
}

// The length in bytes of the last answer.
EMSCRIPTEN_KEEPALIVE std::size_t page_answer_length()
{
    return answer.size();
}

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
EMSCRIPTEN_KEEPALIVE const char *page_explain_conversion(std::size_t length)
{
    const ConvertExplained explained = explainConversion(inputText(length));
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

// Starts walking the text; says how many steps it has, whether the textbook
// walks beside it and where the two part (0 where they never do).
EMSCRIPTEN_KEEPALIVE const char *page_open_walk(std::size_t length)
{
    pageWalk.emplace(inputText(length));
    pageCursor = WalkCursor(pageWalk->stepCount());
    JsonWriter json;
    json.beginObject();
    json.key("steps").value(pageWalk->stepCount());
    json.key("compared").value(pageWalk->compared());
    json.key("parting").value(pageWalk->partingStep().value_or(0));
    json.endObject();
    return answerWith(json);
}

EMSCRIPTEN_KEEPALIVE const char *page_walk_step(double number)
{
    JsonWriter json;
    if (pageWalk)
        walkStep(json, stepNumber(number));
    else
        json.null();
    return answerWith(json);
}

// A move of the walk's, named by the input text: "previous", "next",
// "first", "last", "play", "pause" or "beat" (the play timer's); or, with
// no text, to step number (the timeline). Says whether the walk plays on,
// and the step it moved to, if it moved.
EMSCRIPTEN_KEEPALIVE const char *page_walk_move(std::size_t length, double number)
{
    const std::u16string_view name = inputText(length);
    bool moved = false;
    if (name.empty())
        moved = pageCursor.moveTo(stepNumber(number));
    else if (name == u"previous")
        moved = pageCursor.move(WalkMove::Previous);
    else if (name == u"next")
        moved = pageCursor.move(WalkMove::Next);
    else if (name == u"first")
        moved = pageCursor.move(WalkMove::First);
    else if (name == u"last")
        moved = pageCursor.move(WalkMove::Last);
    else if (name == u"play")
        moved = pageCursor.play();
    else if (name == u"pause")
        pageCursor.pause();
    else if (name == u"beat")
        moved = pageCursor.beat();
    JsonWriter json;
    json.beginObject();
    json.key("playing").value(pageCursor.playing());
    json.key("step");
    if (moved && pageWalk)
        walkStep(json, pageCursor.current());
    else
        json.null();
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

// Everything the page is built from: the layout, the font, the colour and
// the words.
EMSCRIPTEN_KEEPALIVE const char *page_setup()
{
    JsonWriter json;
    json.beginObject();
    json.key("Form1");
    cssPlace(json, {0, 0, layout::clientWidth, layout::clientHeight});
    const std::pair<std::string_view, const layout::Rect &> form[] = {
        {"TZ", layout::TZ},
        {"TH", layout::TH},
        {"Crun", layout::Crun},
        {"message", layout::message},
        {"inputCaption", layout::inputCaption},
        {"outputCaption", layout::outputCaption},
    };
    for (const auto &[name, place] : form)
        cssPlace(json.key(name), place);

    json.key("walk").beginObject();
    cssLength(json, "width", layout::walk::width);
    cssLength(json, "height", layout::walk::height);
    cssLength(json, "programColumn", layout::walk::programColumn);
    cssLength(json, "textbookColumn", layout::walk::textbookColumn);
    cssLength(json, "columnWidth", layout::walk::columnWidth);
    cssLength(json, "boxWidth", layout::walk::boxWidth);
    cssLength(json, "boxHeight", layout::walk::boxHeight);
    cssLength(json, "partingMarkArrow", layout::walk::partingMarkArrow);
    const std::pair<std::string_view, const layout::Rect &> walk[] = {
        {"text", layout::walk::text},         {"heading", layout::walk::heading},
        {"stack", layout::walk::stack},       {"action", layout::walk::action},
        {"output", layout::walk::output},     {"note", layout::walk::note},
        {"timeline", layout::walk::timeline}, {"partingMark", layout::walk::partingMark},
        {"previous", layout::walk::previous}, {"play", layout::walk::play},
        {"next", layout::walk::next},         {"position", layout::walk::position},
        {"close", layout::walk::close},
    };
    for (const auto &[name, place] : walk)
        cssPlace(json.key(name), place);
    json.key("detailPixels").value(layout::walk::detailPoints * cssDpi / 72);
    json.endObject();

    json.key("backgroundWidth").value(layout::backgroundWidth);
    json.key("backgroundHeight").value(layout::backgroundHeight);
    json.key("fontPixels").value(layout::fontPoints * cssDpi / 72);
    json.key("fontFaces").texts(layout::fontFaces);
    json.key("messageColour").beginArray();
    for (int component : {layout::messageRed, layout::messageGreen, layout::messageBlue})
        json.value(component);
    json.endArray();

    json.key("words").beginObject();
    const std::pair<std::string_view, std::u16string_view> words[] = {
        {"convertButton", captions::convertButton},
        {"inputBox", captions::inputBox},
        {"outputBox", captions::outputBox},
        {"inputCaption", captions::inputCaption},
        {"outputCaption", captions::outputCaption},
        {"copy", captions::copy},
        {"selectAll", captions::selectAll},
        {"copyProgramSteps", captions::copyProgramSteps},
        {"copyTextbookSteps", captions::copyTextbookSteps},
        {"noWebAssembly", captions::noWebAssembly},
        {"walkSteps", captions::walkSteps},
        {"walk", captions::walk},
        {"previousStep", captions::previousStep},
        {"nextStep", captions::nextStep},
        {"play", captions::play},
        {"pause", captions::pause},
        {"closeWalk", captions::closeWalk},
        {"programColumn", captions::programColumn},
        {"textbookColumn", captions::textbookColumn},
        {"stackTop", captions::stackTop},
        {"partingMark", captions::partingMark},
    };
    for (const auto &[name, text] : words)
        json.key(name).value(text);
    json.key("stepTableHeader").texts(stepTableHeader);
    json.endObject();
    json.key("maxInputLength").value(maxInputLength);
    json.endObject();
    return answerWith(json);
}

} // extern "C"
