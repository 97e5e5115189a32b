// Every sentence of the walk stays whole in its box at every step, for texts
// of an exercise's length and of the longest: a long entry is cut at its
// start, and the boxes have the lines the longest sentences need. Counted
// as the interface font sets them, a Chinese character (and a Chinese
// quotation mark or "…") twice as wide as a Latin one; each window checks
// the same with its real font.

#include "bench/long_inputs.h"
#include "engine/convert.h"
#include "tests/engine/test_support.h"
#include "words/u16text.h"
#include "words/walk/step_walk.h"
#include "words/walk_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Half-width glyphs a sentence needs.
std::size_t halfWidths(std::u16string_view text)
{
    std::size_t units = 0;
    for (char16_t c : text)
        units += c >= 0x2000 ? 2 : 1;
    return units;
}

// Half-width glyphs a box holds, line by line, less a tenth for what a line
// leaves empty when the next word does not fit.
std::size_t capacity(const layout::Rect &box)
{
    constexpr double lineTwips = layout::fontPoints * 20 * 1.15;
    constexpr double halfWidthTwips = layout::fontPoints * 20 / 2;
    const auto lines = static_cast<std::size_t>(box.height / lineTwips);
    const auto perLine = static_cast<std::size_t>(box.width / halfWidthTwips);
    return lines * perLine * 9 / 10;
}

std::vector<std::u16string> texts()
{
    std::vector<std::u16string> all = {
        u"1-2+3-4+5*6/(7-8)%9-1+2*3", // a textbook exercise's length
        u"(a+b)*(c-d)/(e+f)-g*h%i+j",
        u"a+(b)",
        u"((((a+b",
        u"9-3+2",
        u"1/(2-2)+3*4-5*6/7%8",
        mixedExpression(maxInputLength),
        digitChain(maxInputLength),
    };
    // Right-nested, so that one entry holds nearly the whole text.
    std::u16string nested;
    for (int i = 0; i < 9; ++i)
        nested += static_cast<char16_t>(u'1' + i) + std::u16string(i % 2 ? u"+(" : u"-(");
    all.push_back(nested + u"9" + std::u16string(9, u')'));
    std::mt19937 rng(25);
    for (int i = 0; i < 200; ++i)
        all.push_back(randomText(rng, u"123456789+-*/%()", 25));
    return all;
}

TEST(WalkText, EverySentenceIsWholeInItsBoxAtEveryStep)
{
    for (const std::u16string &text : texts()) {
        SCOPED_TRACE(toUtf8ForDisplay(text));
        const StepWalk walk(text);
        // Every step of a short text; of a long one, its ends and the
        // reading's last step, where the trees and the verdicts are.
        std::vector<std::size_t> numbers;
        if (walk.stepCount() <= 200) {
            for (std::size_t k = 1; k <= walk.stepCount(); ++k)
                numbers.push_back(k);
        } else {
            numbers = {1, 2, walk.conversionStepCount(), walk.stepCount() - 1, walk.stepCount()};
        }
        for (std::size_t k : numbers) {
            const WalkStep step = walk.step(k);
            for (const WalkMethod *method : {&step.program, step.textbook ? &*step.textbook : nullptr}) {
                if (!method)
                    continue;
                EXPECT_LE(halfWidths(method->row.action), capacity(layout::walk::action))
                    << "step " << k << ": " << toUtf8(method->row.action);
                EXPECT_LE(halfWidths(method->output), capacity(layout::walk::output))
                    << "step " << k << ": " << toUtf8(method->output);
            }
            EXPECT_LE(halfWidths(step.note), capacity(layout::walk::note)) << "step " << k << ": " << toUtf8(step.note);
        }
    }
}

} // namespace
