#pragma once

// A walk's step and a method's column as the page's script reads them:
// plain values in JSON, the same for the walk and the practice.

#include "words/walk/step_walk.h"
#include "window/web/json_writer.h"

#include <string_view>

void writeWalkMethod(JsonWriter &json, const WalkMethod &method);
void writeWalkStep(JsonWriter &json, const WalkStep &step, std::u16string_view timelineText);
