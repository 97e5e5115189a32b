// Prints the benchmarks' long inputs at the input box's length, as JSON, for
// the page's benchmark (make bench-web), so that every benchmark converts
// the same texts.

#include "bench/long_inputs.h"
#include "engine/convert.h"

#include <iostream>
#include <string>

int main()
{
    const std::pair<const char *, std::u16string (*)(std::size_t)> shapes[] = {
        {"operands_only", operandsOnly}, {"mixed", mixedExpression}, {"digit_chain", digitChain}};
    std::cout << "{";
    const char *separator = "";
    for (const auto &[name, shape] : shapes) {
        std::cout << separator << "\"" << name << "\":\"";
        // These shapes are ASCII letters, digits and operators: nothing
        // needs escaping.
        for (const char16_t c : shape(maxInputLength))
            std::cout << static_cast<char>(c);
        std::cout << "\"";
        separator = ",";
    }
    std::cout << "}\n";
    return 0;
}
