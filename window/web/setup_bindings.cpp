// What the page is built from, asked for once when the page is made and
// once more when the walk first shows: the layout in CSS pixels, the font,
// the colour and the words.

#include "engine/convert.h"
#include "words/captions.h"
#include "words/explain/menu_hint.h"
#include "words/explain/step_table.h"
#include "words/layout.h"
#include "words/walk_layout.h"
#include "window/web/module_io.h"

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>
#include <utility>

namespace {

// A place from the layout in CSS pixels, which are pixels at 96 dots per
// inch.
constexpr int cssDpi = 96;

// Writes only the value, so the caller must have just written the key it belongs to:
// cssPlace(json.key(name), place) works because key hands back the writer. Calling it twice after
// one key would break the JSON.
void cssPlace(JsonWriter &json, const layout::Rect &r)
{
    json.beginObject();
    // The layout counts in twips, 1440 to the inch, so at 96 dots per inch 15 twips make one CSS
    // pixel: a left of 300 becomes 20. The four numbers are converted one by one, so where they
    // are not multiples of 15, left plus width may differ from the converted right edge.
    json.key("left").value(layout::toPixels(r.left, cssDpi));
    json.key("top").value(layout::toPixels(r.top, cssDpi));
    json.key("width").value(layout::toPixels(r.width, cssDpi));
    json.key("height").value(layout::toPixels(r.height, cssDpi));
    json.endObject();
}

// Writes the key and its number together, unlike cssPlace, so it is called straight on an open
// object with no key pending.
void cssLength(JsonWriter &json, std::string_view name, int twips)
{
    json.key(name).value(layout::toPixels(twips, cssDpi));
}

} // namespace

extern "C" {

// Everything the page is built from: the layout, the font, the colour and
// the words.
EMSCRIPTEN_KEEPALIVE const char *page_setup()
{
    JsonWriter json;
    json.beginObject();
    json.key("Form1");
    // The window itself is given as a place at the origin, so the page reads its size the same way
    // as that of the places in it.
    cssPlace(json, {0, 0, layout::clientWidth, layout::clientHeight});
    // Each name becomes a key beside "Form1" in the outermost object, so it must not repeat
    // another key there. The same name may return in a nested object: "inputCaption" is a place
    // here and a text under "words". The pairs refer to the layout's own rectangles and copy none.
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

    // This object stays open past the tables below: "practice", "quiz", "reading" and "tree" are
    // nested in it, and the last of the closing calls before "row" ends it. A begin or end moved
    // out of step would shift every later key to another level.
    json.key("walk").beginObject();
    cssLength(json, "width", layout::walk::width);
    cssLength(json, "height", layout::walk::height);
    cssLength(json, "programColumn", layout::walk::programColumn);
    cssLength(json, "textbookColumn", layout::walk::textbookColumn);
    cssLength(json, "columnWidth", layout::walk::columnWidth);
    cssLength(json, "boxWidth", layout::walk::boxWidth);
    cssLength(json, "boxHeight", layout::walk::boxHeight);
    cssLength(json, "partingMarkArrow", layout::walk::partingMarkArrow);
    // These keys share the object with the lengths above and the nested objects below, which is
    // why the tabs' places are called "practiceTab" and "quizTab": plain "practice" and "quiz" are
    // taken by the objects.
    const std::pair<std::string_view, const layout::Rect &> walk[] = {
        {"text", layout::walk::text},
        {"heading", layout::walk::heading},
        {"stack", layout::walk::stack},
        {"action", layout::walk::action},
        {"output", layout::walk::output},
        {"note", layout::walk::note},
        {"timeline", layout::walk::timeline},
        {"partingMark", layout::walk::partingMark},
        {"previous", layout::walk::previous},
        {"play", layout::walk::play},
        {"next", layout::walk::next},
        {"position", layout::walk::position},
        {"close", layout::walk::close},
        {"walkTab", layout::walk::walkTab},
        {"practiceTab", layout::walk::practiceTab},
        {"quizTab", layout::walk::quizTab},
        {"copyPicture", layout::walk::copyPicture},
        {"picture", layout::walk::picture},
    };
    for (const auto &[name, place] : walk)
        cssPlace(json.key(name), place);
    json.key("practice").beginObject();
    namespace practice = layout::walk::practice;
    // A name such as "note" can be used again here, since the practice has an object of its own.
    const std::pair<std::string_view, const layout::Rect &> practising[] = {
        {"textbookChoice", practice::textbookChoice},
        {"programChoice", practice::programChoice},
        {"outputButton", practice::outputButton},
        {"pushButton", practice::pushButton},
        {"popButton", practice::popButton},
        {"discardButton", practice::discardButton},
        {"undoButton", practice::undoButton},
        {"newProblemButton", practice::newProblemButton},
        {"readingChoice", practice::readingChoice},
        {"readingHeading", practice::readingHeading},
        {"readPushButton", practice::readPushButton},
        {"resultCaption", practice::resultCaption},
        {"resultBox", practice::resultBox},
        {"computeButton", practice::computeButton},
        {"note", practice::note},
    };
    for (const auto &[name, place] : practising)
        cssPlace(json.key(name), place);
    json.endObject();
    json.key("quiz").beginObject();
    namespace quiz = layout::walk::quiz;
    // The rectangles are held by value here, unlike in the tables above: the options' places come
    // from calls, and a reference to a returned temporary would dangle once the table was built.
    // The names count from 1 and optionAt from 0, so "option3" is optionAt(2). WebQuiz::ask knows
    // the option buttons by these same names.
    const std::pair<std::string_view, layout::Rect> quizzing[] = {
        {"setCaption", quiz::setCaption},   {"setBox", quiz::setBox},
        {"question", quiz::question},       {"option1", quiz::optionAt(0)},
        {"option2", quiz::optionAt(1)},     {"option3", quiz::optionAt(2)},
        {"option4", quiz::optionAt(3)},     {"note", quiz::note},
        {"nextButton", quiz::nextButton},   {"copyResult", quiz::copyResultButton},
        {"copyLink", quiz::copyLinkButton}, {"copySheet", quiz::copySheetButton},
    };
    for (const auto &[name, place] : quizzing)
        cssPlace(json.key(name), place);
    cssLength(json, "optionTextInset", quiz::optionTextInset);
    json.endObject();
    json.key("reading").beginObject();
    // The form is a whole place, but its boxes get a width alone, as a single length.
    cssPlace(json.key("form"), layout::walk::reading::form);
    cssLength(json, "boxWidth", layout::walk::reading::boxWidth);
    json.endObject();
    // The trees are drawn in twips, the view box's own units, and scaled
    // with it to their place.
    json.key("tree").beginObject();
    // No cssDpi conversion from here to the end of this object. Putting one of these numbers
    // through cssLength would make it 15 times too small beside the others.
    json.key("width").value(layout::walk::tree::area.width);
    json.key("height").value(layout::walk::tree::area.height);
    json.key("triangleHeight").value(layout::walk::tree::triangleHeight);
    json.key("outlineMargin").value(layout::walk::tree::outlineMargin);
    json.key("outlineRadius").value(layout::walk::tree::outlineRadius);
    // The strokes come from the walk's layout, not the tree's, but are sent here unconverted
    // because they are drawn in the same units as the trees.
    json.key("thinStroke").value(layout::walk::thinStroke);
    json.key("outlineStroke").value(layout::walk::outlineStroke);
    json.key("thickStroke").value(layout::walk::thickStroke);
    // A point is 20 twips, so a font of 9 points is 180 in the tree's units. The same font is sent
    // again below as "fontPixels" for text outside the trees.
    json.key("font").value(layout::fontPoints * 20);
    json.endObject();
    json.endObject();

    json.key("row").beginObject();
    cssLength(json, "gap", layout::page::rowGap);
    cssLength(json, "buttonWidth", layout::page::rowButtonWidth);
    cssLength(json, "buttonHeight", layout::page::rowButtonHeight);
    json.endObject();

    // The background's size is sent as it stands, without the conversion the places go through.
    json.key("backgroundWidth").value(layout::backgroundWidth);
    json.key("backgroundHeight").value(layout::backgroundHeight);
    // Points are 72 to the inch, so 9 points make 9 * 96 / 72 = 12 pixels. The multiplication has
    // to come first: cssDpi / 72 on its own is an integer division that gives 1, and the font
    // would come out at 9.
    json.key("fontPixels").value(layout::fontPoints * cssDpi / 72);
    json.key("fontFaces").texts(layout::fontFaces);
    json.key("messageColour").beginArray();
    // The order is red, green, blue, the same as the colours of a step's picture.
    for (int component : {layout::messageRed, layout::messageGreen, layout::messageBlue})
        json.value(component);
    json.endArray();

    json.key("words").beginObject();
    // The texts are views of the captions in UTF-16, while the keys are narrow strings. A new
    // caption needs a line here before the page can have it, and its name must be unique among the
    // words, including the three keys added after the loop.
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
        {"copyPicture", captions::copyPicture},
        {"pause", captions::pause},
        {"closeWalk", captions::closeWalk},
        {"programColumn", captions::programColumn},
        {"textbookColumn", captions::textbookColumn},
        {"stackTop", captions::stackTop},
        {"partingMark", captions::partingMark},
        {"readingMark", captions::readingMark},
        {"practice", captions::practice},
        {"practise", captions::practise},
        {"practiseTextbook", captions::practiseTextbook},
        {"practiseProgram", captions::practiseProgram},
        {"outputAction", captions::outputAction},
        {"pushAction", captions::pushAction},
        {"popAction", captions::popAction},
        {"discardAction", captions::discardAction},
        {"undoAction", captions::undoAction},
        {"newProblem", captions::newProblem},
        {"practiseReading", captions::practiseReading},
        {"resultBox", captions::resultBox},
        {"resultCaption", captions::resultCaption},
        {"computeAction", captions::computeAction},
        {"quiz", captions::quiz},
        {"quizSet", captions::quizSet},
        {"takeQuiz", captions::takeQuiz},
        {"nextQuestion", captions::nextQuestion},
        {"copyResult", captions::copyResult},
        {"copyLink", captions::copyLink},
        {"copySheet", captions::copySheet},
        {"learning", captions::learning},
        {"walkNeedsConversion", captions::walkNeedsConversion},
        {"guide", captions::guide},
    };
    for (const auto &[name, text] : words)
        json.key(name).value(text);
    json.key("stepTableHeader").texts(stepTableHeader);
    // Both wordings are sent, so the page has the right one at hand for a mouse or for touch
    // without asking again.
    json.key("menuHintMouse").value(menuHintLine(PointerKind::Mouse));
    json.key("menuHintTouch").value(menuHintLine(PointerKind::Touch));
    json.endObject();

    // Each control's keys as aria-keyshortcuts names them, from the keys
    // the windows take.
    json.key("keys").beginObject();
    // The round brackets matter: they mean one copy of the letter. With braces the 1 would be
    // taken as a character itself and the string would have two.
    const auto key = [](char16_t letter) { return std::u16string(1, letter); };
    // The strings are owned, not viewed, because they are put together on the spot. In
    // aria-keyshortcuts a space parts alternatives and a plus joins a modifier to its key, so with
    // Z for the letter "Backspace Control+Z" means either Backspace or Control with Z.
    const std::pair<std::string_view, std::u16string> shortcuts[] = {
        {"output", key(keys::output)},
        {"push", key(keys::push)},
        {"pop", key(keys::pop)},
        {"discard", key(keys::discard)},
        {"undo", u"Backspace Control+" + key(keys::controlUndo)},
        {"newProblem", key(keys::newProblem)},
        {"result", key(keys::result)},
        {"quizSet", key(keys::quizSet)},
        {"nextQuestion", u"ArrowRight " + key(keys::nextQuestion)},
        {"copySheet", key(keys::copySheet)},
    };
    for (const auto &[name, keysOf] : shortcuts)
        json.key(name).value(keysOf);
    // One entry for each of the four options, in their order, with the letter and the number as
    // alternatives. Were the first letter A and the first number 1, the third entry would be "C
    // 3". This counts on the letters, and likewise the digits, following one another in the
    // character set.
    json.key("options").beginArray();
    for (char16_t option = 0; option < 4; ++option)
        json.value(key(keys::firstOption + option) + u" " + key(keys::firstOptionNumber + option));
    json.endArray();
    json.endObject();
    json.key("maxInputLength").value(maxInputLength);
    json.endObject();
    // The writer is local and is gone on return, so a pointer into its own text would dangle; the
    // pointer handed to the page is the one answerWith gives.
    return answerWith(json);
}

} // extern "C"
