// What the page's practice shows and says after each of the learner's
// actions, as plain values, with the screen of the practice's controls.

#include "words/practice/practice_screen.h"
#include "words/practice/practice_session.h"
#include "window/web/module_io.h"
#include "window/web/screen_json.h"
#include "window/web/tab_answers.h"
#include "window/web/walk_json.h"

#include <string_view>

// Writes one practice state and its screen as a single JSON object into the module's shared answer
// buffer. The returned view points into that buffer, so it must be read or copied before the next
// answerWith replaces the text.
std::string_view practiceAnswer(const PracticeShown &s, const PracticeScreen &screen)
{
    JsonWriter json;
    json.beginObject();
    json.key("before").value(s.text.before);
    json.key("read").value(s.text.read);
    json.key("after").value(s.text.after);
    json.key("heading").value(s.heading);
    json.key("learner");
    writeWalkMethod(json, s.learner);
    // The key is written either way, so without an ending the page finds null rather than a
    // missing field.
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
    json.key("screen");
    writeScreen(json, screen);
    json.endObject();
    // answerWith moves the text out of json, so every field has to be written before this.
    return answerWith(json);
}
