// The learning window of the page, run by the words as in every window:
// the real LearningTabs with the words' own tabs (web_tabs.h), and the
// frame's operations told to the page's script (learning-window.js),
// which keeps the dialog, the tab row's drawing, Esc and close. The page
// hands in the events it has: a tab's button, a key no control took, a
// view's button or box, a conversion, the window hidden. A tab is named
// by its LearningTabId.

#include "words/tabs/learning_tabs.h"
#include "window/web/json_writer.h"
#include "window/web/module_io.h"
#include "window/web/page_tell.h"
#include "window/web/tab_answers.h"
#include "window/web/web_tabs.h"

#include <emscripten/emscripten.h>

#include <chrono>
#include <string>
#include <utility>

namespace {

std::uint32_t seed()
{
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

class PageLearning final : private LearningFrame {
public:
    PageLearning()
        : tabs([](LearningTabId open) { tellPage(std::nullopt, "selected", std::to_string(static_cast<int>(open))); }),
          walk(*this), practice(*this, seed()), quiz(*this, seed())
    {
        // In the order of LearningTabId.
        for (WebTab *tab : std::initializer_list<WebTab *>{&walk, &practice, &quiz})
            tabs.add(*tab);
    }

    WebTab &tab(int id) { return static_cast<WebTab &>(tabs.tab(tabId(id))); }
    static LearningTabId tabId(int id)
    {
        return id == 1 ? LearningTabId::Practice : id == 2 ? LearningTabId::Quiz : LearningTabId::Walk;
    }

    LearningTabs tabs;
    WebWalk walk;
    WebPractice practice;
    WebQuiz quiz;

private:
    void showBeside() override { tellPage(std::nullopt, "present"); }
    // The page's window is a dialog in it, in view once shown.
    void activate() override {}
    void openTab(LearningTabId id, std::size_t step) override { tabs.request(id, step); }
    void convertProblem(std::u16string_view problem) override
    {
        JsonWriter json;
        json.value(problem);
        tellPage(std::nullopt, "convertProblem", json.out);
    }
    void veilOutput(bool veiled) override { tellPage(std::nullopt, "veilOutput", veiled ? "true" : "false"); }
};

PageLearning &learning()
{
    static PageLearning host;
    return host;
}

// The call's text, kept: a call may come back in (a new problem converted)
// and write the input buffer again.
std::u16string given(std::size_t length)
{
    return std::u16string(inputText(length));
}

} // namespace

const QuizSession &pageQuiz()
{
    return learning().quiz.session();
}

extern "C" {

// Its tabs made, each told to hide, the walk's selected.
EMSCRIPTEN_KEEPALIVE void page_learning_start()
{
    learning();
}

// A tab opened on the text (Form1's menu and row, a class's link with the
// quiz's set, or 0); whether a tab shows.
EMSCRIPTEN_KEEPALIVE bool page_learning_open(int tab, std::size_t length, double set)
{
    PageLearning &host = learning();
    if (set >= 1)
        host.quiz.linkSet(static_cast<std::uint32_t>(set));
    const bool shows = host.tabs.open(PageLearning::tabId(tab), given(length));
    host.quiz.linkSet(0);
    return shows;
}

// A tab's button.
EMSCRIPTEN_KEEPALIVE void page_learning_request(int tab)
{
    learning().tabs.request(PageLearning::tabId(tab));
}

// A conversion while the window is open; false where it is to close.
EMSCRIPTEN_KEEPALIVE bool page_learning_converted(std::size_t length)
{
    return learning().tabs.converted(given(length));
}

// A key no control took, by its name in the page (a character,
// "Backspace", "ArrowLeft", …); whether the window took it. ←, →, Home and
// End, without Ctrl, are the open tab's moves.
EMSCRIPTEN_KEEPALIVE bool page_learning_key(std::size_t length, bool control)
{
    const std::u16string name = given(length);
    constexpr std::pair<std::u16string_view, WalkMove> moves[] = {
        {u"ArrowLeft", WalkMove::Previous},
        {u"ArrowRight", WalkMove::Next},
        {u"Home", WalkMove::First},
        {u"End", WalkMove::Last},
    };
    PageLearning &host = learning();
    for (const auto &[moveName, move] : moves)
        if (name == moveName) {
            if (!control)
                host.tabs.shown().move(move);
            return !control;
        }
    const char16_t key = name == u"Backspace" ? u'\b' : name.size() == 1 ? name.front() : 0;
    return key && host.tabs.keyPressed(key, control);
}

// The window's next button.
EMSCRIPTEN_KEEPALIVE void page_learning_next()
{
    learning().tabs.shown().move(WalkMove::Next);
}

// A view's button or timer, by name (WebTab::ask).
EMSCRIPTEN_KEEPALIVE void page_learning_ask(int tab, std::size_t length, double number)
{
    learning().tab(tab).ask(given(length), number);
}

// Enter in a view's box, with its text.
EMSCRIPTEN_KEEPALIVE void page_learning_enter(int tab, std::size_t length)
{
    learning().tab(tab).enterText(given(length));
}

EMSCRIPTEN_KEEPALIVE void page_learning_hidden()
{
    learning().tabs.shown().windowHidden();
}

// Whether converting the text now leaves TH empty, the window open or not.
EMSCRIPTEN_KEEPALIVE bool page_learning_veils(std::size_t length, bool open)
{
    return learning().tabs.shown().veilsConversionOf(given(length), open);
}

} // extern "C"
