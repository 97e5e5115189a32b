// The practice of the page's last conversion, kept here between the
// learner's actions: each answer is what the window shows and says after
// it, as plain values.

#include "words/practice/practice_session.h"
#include "window/web/module_io.h"
#include "window/web/walk_json.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <string_view>

namespace {

// The keys' names as the page's script knows them, in PracticeKey's order.
constexpr std::string_view keyNames[] = {"",         "output", "push",       "pop",      "discard",
                                         "undo",     "next",   "newProblem", "textbook", "program",
                                         "readBack", "result", "walk",       "practise"};

PracticeSession &session()
{
    static PracticeSession kept(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return kept;
}

const char *shown(const PracticeShown &s)
{
    JsonWriter json;
    json.beginObject();
    json.key("before").value(s.text.before);
    json.key("read").value(s.text.read);
    json.key("after").value(s.text.after);
    json.key("heading").value(s.heading);
    json.key("learner");
    writeWalkMethod(json, s.learner);
    json.key("ending");
    if (s.ending)
        writeWalkStep(json, *s.ending, {});
    else
        json.null();
    json.key("note").value(s.note);
    json.key("position").value(s.position);
    json.key("announcement").value(s.announcement);
    json.key("acting").value(s.acting);
    json.key("textbook").value(s.method == PracticeMethod::Textbook);
    json.key("reading").value(s.reading);
    json.key("entryKept").value(s.entryKept);
    json.key("learnerShown").value(s.learnerShown);
    json.endObject();
    return answerWith(json);
}

} // namespace

extern "C" {

// Starts the practice of the text by the method chosen last.
EMSCRIPTEN_KEEPALIVE const char *page_practice_start(std::size_t length)
{
    return shown(session().start(inputText(length)));
}

// What a key asks of the practice, by its name ("output", "next", …), or
// "" for nothing: the key's one character, or "\b" for Backspace.
EMSCRIPTEN_KEEPALIVE const char *page_practice_key(std::size_t length, bool control)
{
    const std::u16string_view key = inputText(length);
    const PracticeKey asked = key.size() == 1 ? practiceKey(key.front(), control) : PracticeKey::None;
    JsonWriter json;
    json.utf8(keyNames[static_cast<int>(asked)]);
    return answerWith(json);
}

// The learner's request by the same names; "newProblem" answers with the
// text to convert instead.
EMSCRIPTEN_KEEPALIVE const char *page_practice(std::size_t length)
{
    const std::u16string_view asked = inputText(length);
    PracticeSession &s = session();
    if (asked == u"newProblem") {
        JsonWriter json;
        json.value(s.newProblem());
        return answerWith(json);
    }
    PracticeKey key = PracticeKey::None;
    for (std::size_t i = 1; i < std::size(keyNames); ++i)
        if (std::equal(asked.begin(), asked.end(), keyNames[i].begin(), keyNames[i].end()))
            key = static_cast<PracticeKey>(i);
    const std::optional<PracticeShown> answered = s.answer(key);
    return shown(answered ? *answered : s.shown());
}

// 计算 with the box's text, while reading back.
EMSCRIPTEN_KEEPALIVE const char *page_practice_enter(std::size_t length)
{
    PracticeSession &s = session();
    const std::optional<PracticeShown> answered = s.enter(inputText(length));
    return shown(answered ? *answered : s.shown());
}

} // extern "C"
