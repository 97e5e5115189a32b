// What the page's quiz shows and says after each of the learner's
// choices, as plain values, and the set a class's link names.

#include "words/quiz/quiz_result_row.h"
#include "words/quiz/quiz_screen.h"
#include "words/quiz/quiz_session.h"
#include "window/web/module_io.h"
#include "window/web/screen_json.h"
#include "window/web/tab_answers.h"

#include <emscripten/emscripten.h>

#include <string_view>

std::string_view quizAnswer(const QuizShown &s, const QuizScreen &screen)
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
    for (std::size_t i = 0; i < quizOptionCount; ++i) {
        const QuizOptionLook look = quizOptionLook(screen[quizOptionControl(i)].mark);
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
    json.key("fragment").value(quizFragment(pageQuiz().set()));
    // 复制成绩's row, as a spreadsheet takes it and as an editor does.
    const QuizResultRow row = quizResultRow(pageQuiz());
    json.key("result").beginObject();
    json.key("plainText").value(row.plainText);
    json.key("html").utf8(row.html);
    json.endObject();
    json.key("screen");
    writeScreen(json, screen);
    json.endObject();
    return answerWith(json);
}

extern "C" {

// The set named by a page's address fragment ("#quiz=N"), or 0 for none.
EMSCRIPTEN_KEEPALIVE const char *page_quiz_set_of(std::size_t length)
{
    JsonWriter json;
    json.value(static_cast<double>(quizSetOfFragment(inputText(length)).value_or(0)));
    return answerWith(json);
}

} // extern "C"
