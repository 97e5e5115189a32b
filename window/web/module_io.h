#pragma once

// The module's one input buffer and its last answer, shared by every
// export: the page writes a call's text into the buffer, and reads the
// answer before it calls again.

#include "window/web/json_writer.h"

#include <cstddef>
#include <string_view>

// The first length code units the page wrote.
std::u16string_view inputText(std::size_t length);

// Keeps the JSON written as the answer, for the page to read.
const char *answerWith(JsonWriter &json);
