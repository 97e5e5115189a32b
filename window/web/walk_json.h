#pragma once

// A walk's step and a method's column as the page's script reads them:
// plain values in JSON, the same for the walk and the practice.

#include "words/walk/step_picture.h"
#include "words/walk/step_walk.h"
#include "words/walk/walk_screen.h"
#include "window/web/json_writer.h"

#include <string_view>

// How many steps it has, whether the textbook walks beside it, where the
// two part and where reading the forms back begins (0 where they never do,
// or where there is nothing to read).
void writeWalkOpened(JsonWriter &json, const StepWalk &walk);
void writeWalkMethod(JsonWriter &json, const WalkMethod &method);
// The walk's screen: "own" and "stage" (null where the walk has given the
// stage to another tab) as writeScreen writes them, and the play timer
// ("running", "interval").
void writeWalkScreen(JsonWriter &json, const WalkScreen &screen);
void writeWalkStep(JsonWriter &json, const WalkStep &step, std::u16string_view timelineText);
// A step's picture for the clipboard: its "width" and "height" in pixels
// and its "items" in drawing order, each with its "kind" ("box",
// "ellipse", "triangle", "line", "text"), "box" as [left, top, width,
// height], the colours as [red, green, blue] ("fill" null where none) and
// the rest of its fields by their names.
void writeStepPicture(JsonWriter &json, const StepPicture &picture);
