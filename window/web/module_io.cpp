#include "window/web/module_io.h"

#include <emscripten/emscripten.h>

#include <string>
#include <utility>

namespace {

std::u16string input;
std::string answer;

} // namespace

std::u16string_view inputText(std::size_t length)
{
    return std::u16string_view(input).substr(0, length);
}

const char *answerWith(JsonWriter &json)
{
    answer = std::move(json.out);
    return answer.c_str();
}

extern "C" {

// Room for the next call's text of length code units; the page writes it
// there.
EMSCRIPTEN_KEEPALIVE char16_t *page_input(std::size_t length)
{
    input.resize(length);
    return input.data();
}

// The length in bytes of the last answer.
EMSCRIPTEN_KEEPALIVE std::size_t page_answer_length()
{
    return answer.size();
}

} // extern "C"
