// The walk's steps and screen as plain values, as the learning window's
// walk (web_tabs.cpp) sends them; and a walk through a text kept here for
// the tests and the benchmarks to read its steps from.

#include "words/walk/step_walk.h"
#include "words/walk/walk_screen.h"
#include "words/walk_layout.h"
#include "window/web/module_io.h"
#include "window/web/screen_json.h"
#include "window/web/walk_json.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <optional>
#include <string_view>

namespace {

// Empty until page_open_walk fills it, and read only by the step's lookup below. The learning
// window's walk is another object, kept in WebWalk, so opening one leaves the other as it was.
std::optional<StepWalk> pageWalk;

// Writes [left, top, width, height] as one value after a key, with no conversion: the numbers stay
// in the units of whoever calls, twips for the trees and pixels for a step's picture.
void box(JsonWriter &json, const layout::Rect &r)
{
    json.beginArray();
    for (int n : {r.left, r.top, r.width, r.height})
        json.value(n);
    json.endArray();
}

// In twips, as the words place them.
void trees(JsonWriter &json, const TreePicture &picture)
{
    json.beginObject();
    json.key("name").value(picture.name);
    json.key("description").value(picture.description);
    json.key("shapes").beginArray();
    for (const TreeShape &shape : picture.shapes) {
        json.beginObject();
        // The kind goes through utf8 because it is a narrow string, while the texts around it are
        // UTF-16 and go through value. A kind that is neither Node nor Cut is sent as "more", so a
        // new kind would take that name too unless it gets a case here.
        json.key("kind").utf8(shape.kind == TreeShape::Kind::Node  ? "node"
                              : shape.kind == TreeShape::Kind::Cut ? "cut"
                                                                   : "more");
        json.key("box");
        box(json, shape.box);
        json.key("label").value(shape.label);
        json.key("marked").value(shape.marked);
        json.endObject();
    }
    json.endArray();
    json.key("lines").beginArray();
    for (const TreeLine &line : picture.lines) {
        // A line is four numbers in a row, not two points: from (10, 20) to (30, 40) is sent as
        // [10,20,30,40].
        json.beginArray();
        for (int n : {line.from.x, line.from.y, line.to.x, line.to.y})
            json.value(n);
        json.endArray();
    }
    json.endArray();
    // The key is written in either case and null stands for no outline, since a key without a
    // value would not be valid JSON.
    json.key("outline");
    if (picture.outline)
        box(json, *picture.outline);
    else
        json.null();
    json.endObject();
}

} // namespace

// One shape for both columns of a step: writeWalkStep uses it for the program and, where there is
// one, the textbook. A field added here therefore shows up in each.
void writeWalkMethod(JsonWriter &json, const WalkMethod &method)
{
    json.beginObject();
    json.key("action").value(method.row.action);
    json.key("output").value(method.output);
    json.key("stack").texts(method.stack.boxes);
    json.key("stackDescription").value(method.stack.description);
    json.key("form").beginObject();
    json.key("before").value(method.form.before);
    json.key("read").value(method.form.read);
    json.key("after").value(method.form.after);
    json.endObject();
    json.key("trees");
    if (method.trees)
        trees(json, *method.trees);
    else
        json.null();
    json.endObject();
}

void writeWalkOpened(JsonWriter &json, const StepWalk &walk)
{
    json.beginObject();
    json.key("steps").value(walk.stepCount());
    json.key("compared").value(walk.compared());
    // Steps count from 1, so 0 can stand for "none" and never be mistaken for a step.
    json.key("parting").value(walk.partingStep().value_or(0));
    json.key("readingStart").value(walk.readingStart().value_or(0));
    json.endObject();
}

void writeWalkScreen(JsonWriter &json, const WalkScreen &screen)
{
    json.beginObject();
    json.key("own");
    writeScreen(json, screen.own);
    json.key("stage");
    if (screen.stage)
        writeScreen(json, *screen.stage);
    else
        json.null();
    json.key("player").beginObject();
    json.key("running").value(screen.player.running);
    json.key("interval").value(screen.player.interval);
    json.endObject();
    json.endObject();
}

// The timeline's text comes from the walk and not from the step, so the caller passes it in and
// must ask for it by the same number as the step. Otherwise the text would describe another step
// than the one shown.
void writeWalkStep(JsonWriter &json, const WalkStep &step, std::u16string_view timelineText)
{
    json.beginObject();
    json.key("number").value(step.number);
    json.key("reading").value(step.reading);
    json.key("before").value(step.text.before);
    json.key("read").value(step.text.read);
    json.key("after").value(step.text.after);
    json.key("program");
    writeWalkMethod(json, step.program);
    json.key("textbook");
    if (step.textbook)
        writeWalkMethod(json, *step.textbook);
    else
        json.null();
    json.key("textbookNote").value(step.textbookNote);
    json.key("parting").value(step.parting);
    json.key("note").value(step.note);
    json.key("position").value(step.position);
    json.key("timelineText").value(timelineText);
    json.key("announcement").value(step.announcement);
    json.endObject();
}

namespace {

void colour(JsonWriter &json, const PictureColour &c)
{
    json.beginArray();
    for (int n : {c.red, c.green, c.blue})
        json.value(n);
    json.endArray();
}

// Indexed by the enumerator's own value, so the names must stay in the order of the item kinds and
// there must be one for each. A kind added in the middle would shift the names after it, and one
// added at the end would read past the array. The same holds for the alignments below.
constexpr std::string_view kindNames[] = {"box", "ellipse", "triangle", "line", "text"};
constexpr std::string_view alignNames[] = {"left", "centre", "right"};

} // namespace

void writeStepPicture(JsonWriter &json, const StepPicture &picture)
{
    json.beginObject();
    json.key("width").value(picture.width);
    json.key("height").value(picture.height);
    json.key("items").beginArray();
    for (const PictureItem &item : picture.items) {
        json.beginObject();
        json.key("kind").utf8(kindNames[static_cast<std::size_t>(item.kind)]);
        json.key("box");
        box(json, item.box);
        json.key("stroke").value(item.stroke);
        json.key("dashed").value(item.dashed);
        json.key("radius").value(item.radius);
        json.key("fill");
        // The fill may be missing and is then null, whereas the item's own colour is always there.
        if (item.fill)
            colour(json, *item.fill);
        else
            json.null();
        json.key("colour");
        colour(json, item.colour);
        json.key("text").value(std::u16string_view(item.text));
        json.key("fontPixels").value(item.fontPixels);
        json.key("bold").value(item.bold);
        json.key("wrapped").value(item.wrapped);
        json.key("align").utf8(alignNames[static_cast<std::size_t>(item.align)]);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

namespace {

// Needs an open walk, since it dereferences pageWalk without asking; page_walk_step checks that
// first.
void walkStep(JsonWriter &json, std::size_t number)
{
    writeWalkStep(json, pageWalk->step(number), pageWalk->timelineText(number));
}

// Script numbers arrive as doubles. Anything below 1 becomes the first step, which also keeps a
// negative number away from the cast to an unsigned type, where the result would be undefined. A
// fraction is cut off: 2.7 gives step 2.
std::size_t stepNumber(double number)
{
    return number < 1 ? 1 : static_cast<std::size_t>(number);
}

} // namespace

extern "C" {

// Starts walking the text, for the tests and the benchmarks to read its
// steps from: what the learning window's walk is sent on opening it.
EMSCRIPTEN_KEEPALIVE const char *page_open_walk(std::size_t length)
{
    // Opening again destroys the earlier walk and builds a new one, so step numbers read before
    // then no longer apply.
    pageWalk.emplace(inputText(length));
    JsonWriter json;
    writeWalkOpened(json, *pageWalk);
    return answerWith(json);
}

// Answers null, not an error, when no walk has been opened yet.
EMSCRIPTEN_KEEPALIVE const char *page_walk_step(double number)
{
    JsonWriter json;
    if (pageWalk)
        walkStep(json, stepNumber(number));
    else
        json.null();
    return answerWith(json);
}

// Where the timeline's marks go, in CSS pixels: a centre that is not a
// number is a mark not shown.
EMSCRIPTEN_KEEPALIVE const char *page_timeline_marks(double partingCentre, double partingWidth, double readingCentre,
                                                     double readingWidth, double arrow, double rowLeft, double rowRight)
{
    // Rounds to the nearest pixel, halves away from zero: 10.5 becomes 11. A centre is tested for
    // not being a number before it comes here, as lround has no meaningful result for one.
    const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
    // The 0 is only a filler: the same test below passes a null pointer in its place, so it is
    // never read as a position. Both are named variables because timelineMarks takes the centres
    // by address.
    const int parting = std::isnan(partingCentre) ? 0 : whole(partingCentre);
    const int reading = std::isnan(readingCentre) ? 0 : whole(readingCentre);
    const layout::TimelineMarks marks =
        layout::timelineMarks(std::isnan(partingCentre) ? nullptr : &parting, whole(partingWidth),
                              std::isnan(readingCentre) ? nullptr : &reading, whole(readingWidth), whole(arrow),
                              whole(rowLeft), whole(rowRight));
    JsonWriter json;
    json.beginObject();
    json.key("parting").value(marks.parting);
    json.key("reading").value(marks.reading);
    json.endObject();
    return answerWith(json);
}

} // extern "C"
