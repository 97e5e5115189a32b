#include "words/practice/practice_problems.h"

#include "engine/convert.h"
#include "engine/textbook.h"
#include "words/practice/reading_practice.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

// A binary tree of operators over operands, written as infix with the
// parentheses its shape needs, and now and then one it does not.
struct Node {
    char16_t symbol = 0;
    std::unique_ptr<Node> left, right;
};

int priority(char16_t op)
{
    return op == u'+' || op == u'-' ? 1 : 2;
}

bool usesBothPriorities(std::u16string_view text)
{
    return text.find_first_of(u"+-") != std::u16string_view::npos &&
           text.find_first_of(u"*/%") != std::u16string_view::npos;
}

} // namespace

ProblemSource::ProblemSource(std::uint32_t seed) : random(seed) {}

std::size_t ProblemSource::longestNow() const
{
    // Nine characters at first, then one more for every four steps done
    // right, up to the longest.
    return std::min(longestProblem, 9 + rightSteps / 4);
}

std::size_t ProblemSource::below(std::size_t bound)
{
    // The engine's output taken modulo the bound, not a standard
    // distribution: those differ between standard libraries, and a quiz's
    // set must be the same in every window.
    return static_cast<std::size_t>(random() % bound);
}

std::u16string ProblemSource::candidate(std::size_t operands, bool digits)
{
    const auto chance = [this](std::size_t percent) { return below(100) < percent; };
    std::size_t operandsWritten = 0;
    const auto grow = [&](auto &self, std::size_t leaves) -> std::unique_ptr<Node> {
        auto node = std::make_unique<Node>();
        if (leaves == 1) {
            node->symbol = digits ? static_cast<char16_t>(u'1' + below(9))
                                  : static_cast<char16_t>(u'a' + operandsWritten % 26);
            ++operandsWritten;
            return node;
        }
        constexpr std::u16string_view operators = u"+-*/%";
        // Fewer "%" than the others, as in the textbooks' exercises.
        constexpr std::size_t weights[] = {5, 5, 5, 4, 1};
        std::size_t drawn = below(20), op = 0;
        while (drawn >= weights[op])
            drawn -= weights[op++];
        node->symbol = operators[op];
        const std::size_t onLeft = 1 + below(leaves - 1);
        node->left = self(self, onLeft);
        node->right = self(self, leaves - onLeft);
        return node;
    };
    const std::unique_ptr<Node> root = grow(grow, operands);

    std::u16string text;
    const auto write = [&](auto &self, const Node &node, int around, bool onRight) -> void {
        if (!node.left) {
            text += node.symbol;
            return;
        }
        const int p = priority(node.symbol);
        const bool needed = p < around || (onRight && p == around);
        const bool wrapped = needed || (around > 0 && chance(15));
        if (wrapped)
            text += u'(';
        self(self, *node.left, p, false);
        text += node.symbol;
        self(self, *node.right, p, true);
        if (wrapped)
            text += u')';
    };
    write(write, *root, 0, false);
    return text;
}

std::u16string ProblemSource::next()
{
    const std::size_t longest = longestNow();
    return next({std::max(shortestProblem, longest > 12 ? longest - 10 : shortestProblem), longest, below(100) < 30});
}

std::u16string ProblemSource::nextToReadBack()
{
    const std::size_t longest = longestNow();
    ProblemShape shape{std::max(shortestProblem, longest > 12 ? longest - 10 : shortestProblem), longest,
                       below(100) < 60};
    shape.readsBack = true;
    return next(shape);
}

std::u16string ProblemSource::next(const ProblemShape &shape)
{
    const std::size_t longest = std::clamp(shape.longest, shortestProblem, longestProblem);
    const std::size_t shortest = std::clamp(shape.shortest, shortestProblem, longest);
    // One in ten may come out the same both ways; the rest must part.
    const bool mayAgree = below(10) == 0;
    for (;;) {
        // n operands make at least 2n - 1 characters.
        const std::size_t operands = 3 + below((longest + 1) / 2 - 2);
        std::u16string text = candidate(operands, shape.digits);
        if (text.size() < shortest || text.size() > longest || text == last || !usesBothPriorities(text))
            continue;
        const ConversionResult ours = convertInfix(text);
        const TextbookResult theirs = textbookInfix(text);
        if (ours.invalidSeen || ours.failure != ConversionFailure::None || theirs.problem != TextbookProblem::None)
            continue;
        if (ours.output == theirs.output && !mayAgree)
            continue;
        if (shape.readsBack &&
            (ReadingPractice::refusal(u"", ours.output) || ReadingPractice::refusal(u"", theirs.output)))
            continue;
        last = text;
        return text;
    }
}
