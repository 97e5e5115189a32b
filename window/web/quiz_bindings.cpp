// The quiz of the page, kept here between the learner's choices: each
// answer is what the window shows and says after it, as plain values.

#include "words/captions.h"
#include "words/explain/copy_failure.h"
#include "words/quiz/quiz_session.h"
#include "window/web/module_io.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <string_view>

namespace {

// The keys' names as the page's script knows them, in QuizKey's order.
constexpr std::string_view keyNames[] = {"",     "option1", "option2", "option3",  "option4",
                                         "next", "setBox",  "walk",    "practise", "quiz"};

QuizSession &session()
{
    static QuizSession kept(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return kept;
}

const char *shown(const QuizShown &s)
{
    JsonWriter json;
    json.beginObject();
    json.key("setName").value(s.setName);
    json.key("setNumber").value(s.setNumber);
    json.key("setRefused").value(s.setRefused);
    json.key("question").value(s.question);
    json.key("options").texts(s.options);
    json.key("marks").beginArray();
    for (const QuizMark mark : s.marks)
        json.utf8(mark == QuizMark::Right ? "right" : mark == QuizMark::Wrong ? "wrong" : "");
    json.endArray();
    json.key("looks").beginArray();
    for (const QuizMark mark : s.marks) {
        const QuizOptionLook look = quizOptionLook(mark);
        json.beginObject();
        json.key("bold").value(look.bold);
        json.key("struckThrough").value(look.struckThrough);
        json.endObject();
    }
    json.endArray();
    json.key("answering").value(s.answering);
    json.key("finished").value(s.finished);
    json.key("note").value(s.note);
    json.key("position").value(s.position);
    json.key("announcement").value(s.announcement);
    json.key("problem").value(s.problem);
    json.key("walkStep").value(s.walkStep);
    json.key("fragment").value(quizFragment(session().set()));
    json.key("result").value(session().resultLine());
    json.endObject();
    return answerWith(json);
}

} // namespace

extern "C" {

// Whether converting the text now leaves TH empty: asked about while the
// quiz is open; while it is closed, the waiting question's own text.
EMSCRIPTEN_KEEPALIVE bool page_quiz_veils(std::size_t length, bool open)
{
    const std::u16string_view text = inputText(length);
    return open ? session().asksAbout(text) : session().holdsBack(text);
}

// Whether a question waits for its answer: no other tab opens.
EMSCRIPTEN_KEEPALIVE bool page_quiz_waits()
{
    return session().waits();
}

// The quiz opened: the set under way where it was left, else a new set on
// the text.
EMSCRIPTEN_KEEPALIVE const char *page_quiz_resume(std::size_t length)
{
    return shown(session().resume(inputText(length)));
}

// The question as it stands, its note saying, by name: why no other tab
// opens while a question waits ("waiting"), the result or the link copied
// ("copiedResult", "copiedLink"), or why not ("copyRefused").
EMSCRIPTEN_KEEPALIVE const char *page_quiz_say(std::size_t length)
{
    const std::u16string_view name = inputText(length);
    const auto is = [&](std::u16string_view n) { return name == n; };
    QuizSession &s = session();
    if (is(u"copiedResult"))
        return shown(s.saying(captions::copiedResult));
    if (is(u"copiedLink"))
        return shown(s.saying(captions::copiedLink));
    if (is(u"copyRefused")) {
        const CopyFailureNotice notice = copyFailureNotice(CopyFailure::BrowserRefused);
        return shown(s.saying(notice.message + u"\n" + notice.reason.plainText, notice.announcement));
    }
    return shown(s.keptWaiting());
}

// A set chosen by its number, typed into the box 题组 or named by the
// page's address: refused (setRefused) where it is no set's number.
EMSCRIPTEN_KEEPALIVE const char *page_quiz_choose_set(std::size_t length)
{
    return shown(session().chooseSet(inputText(length)));
}

// The text converted while the quiz is open.
EMSCRIPTEN_KEEPALIVE const char *page_quiz_converted(std::size_t length)
{
    return shown(session().converted(inputText(length)));
}

// What a key asks of the quiz, by its name ("option1", "next", …), or "" for
// nothing.
EMSCRIPTEN_KEEPALIVE const char *page_quiz_key(std::size_t length)
{
    const std::u16string_view key = inputText(length);
    const QuizKey asked = key.size() == 1 ? quizKey(key.front()) : QuizKey::None;
    JsonWriter json;
    json.utf8(keyNames[static_cast<int>(asked)]);
    return answerWith(json);
}

// The learner's request by the same names, answered with what to show.
EMSCRIPTEN_KEEPALIVE const char *page_quiz(std::size_t length)
{
    const std::u16string_view asked = inputText(length);
    QuizKey key = QuizKey::None;
    for (std::size_t i = 1; i < std::size(keyNames); ++i)
        if (std::equal(asked.begin(), asked.end(), keyNames[i].begin(), keyNames[i].end()))
            key = static_cast<QuizKey>(i);
    QuizSession &s = session();
    const std::optional<QuizShown> answered = s.answer(key);
    return shown(answered ? *answered : s.shown());
}

// The set named by a page's address fragment ("#quiz=N"), or 0 for none.
EMSCRIPTEN_KEEPALIVE const char *page_quiz_set_of(std::size_t length)
{
    JsonWriter json;
    json.value(static_cast<double>(quizSetOfFragment(inputText(length)).value_or(0)));
    return answerWith(json);
}

} // extern "C"
