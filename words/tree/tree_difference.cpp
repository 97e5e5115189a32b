/*
 * Compares two postfix readings by giving equal subtrees equal numbers, then looks in each for the
 * first node whose number the other lacks. Both readings share one table of numbers, so both must
 * be numbered in full before either is searched. The nodes found are then put into words by
 * looking for the operator that took each as an operand.
 */
#include "words/tree/tree_difference.h"

#include "words/explain/reading_words.h"
#include "words/u16text.h"

#include <unordered_map>
#include <vector>

TreeDifference treeDifference(const PostfixReading &program, std::u16string_view programName,
                              const PostfixReading &textbook, std::u16string_view textbookName, const WritingCut &cut)
{
    // Each distinct subtree of either reading gets one number, so two
    // subtrees are the same exactly when their numbers are.
    std::unordered_map<std::uint64_t, std::uint32_t> numbers;
    numbers.reserve(program.nodes.size() + textbook.nodes.size());
    const auto number = [&numbers](const PostfixReading &reading, const std::vector<std::uint32_t> &numbered,
                                   std::uint32_t node) {
        const ReadingNode &n = reading.nodes[node];
        // The symbol sits above 48 bits holding the children's numbers, 24 bits apiece, so numbers
        // must stay below 0xFFFFFF. An operand fills those bits with ones instead.
        const std::uint64_t key = n.operand ? (std::uint64_t{n.symbol} << 48) | 0xFFFFFFFFFFFFull
                                            : (std::uint64_t{n.symbol} << 48) |
                                                  (std::uint64_t{numbered[reading.leftOf(node)]} << 24) |
                                                  numbered[reading.rightOf(node)];
        // A known key keeps its number and a new one takes the next, so numbers run from 0 without
        // gaps and can index a vector.
        return numbers.emplace(key, static_cast<std::uint32_t>(numbers.size())).first->second;
    };
    const auto numberAll = [&](const PostfixReading &reading) {
        std::vector<std::uint32_t> numbered(reading.nodes.size());
        // Operands come before their operator, so the children's numbers are ready when it is
        // reached.
        for (std::uint32_t i = 0; i < numbered.size(); ++i)
            numbered[i] = number(reading, numbered, i);
        return numbered;
    };
    const std::vector<std::uint32_t> programNumbers = numberAll(program);
    const std::vector<std::uint32_t> textbookNumbers = numberAll(textbook);
    const auto firstMissing = [&numbers](const std::vector<std::uint32_t> &mine,
                                         const std::vector<std::uint32_t> &other) {
        std::vector<bool> there(numbers.size());
        for (std::uint32_t n : other)
            there[n] = true;
        // For 932+- the numbers are 0 1 2 3 4, and for 93-2+ then 0 1 5 2 6: the first missing are
        // the + at index 3 and the - at index 2.
        for (std::uint32_t i = 0; i < mine.size(); ++i)
            if (!there[mine[i]])
                return i;
        return noReadingNode;
    };

    TreeDifference difference;
    difference.program = firstMissing(programNumbers, textbookNumbers);
    difference.textbook = firstMissing(textbookNumbers, programNumbers);
    if (difference.program == noReadingNode && difference.textbook == noReadingNode)
        return difference;

    // Where a node hangs: from its parent's left or right, or as an entry.
    const auto where = [&cut](const PostfixReading &reading, std::u16string_view name, std::uint32_t node) {
        std::u16string said = std::u16string(name) + u"：";
        // Tested first, since an empty reading also comes here with noReadingNode.
        if (reading.nodes.empty())
            return said + u"没有读出运算数";
        if (node == noReadingNode)
            return said + u"每一部分另一棵树里都有";
        // An operator follows its operands, so the search can start just after the node.
        for (std::uint32_t parent = node + 1; parent < reading.nodes.size(); ++parent) {
            if (reading.nodes[parent].operand)
                continue;
            const bool left = reading.leftOf(parent) == node;
            if (left || reading.rightOf(parent) == node)
                return said + std::u16string(1, reading.nodes[parent].symbol) + (left ? u" 的左边是 " : u" 的右边是 ") +
                       entryWriting(reading, node, cut);
        }
        // No operator took the node, so it is a stack entry, and its depth is its place counted
        // from the bottom.
        if (reading.outcome == ReadingOutcome::Whole)
            return said + u"整个式子是 " + entryWriting(reading, node, cut);
        return said + u"栈中第 " + decimal(static_cast<std::int64_t>(reading.nodes[node].depth)) + u" 项是 " +
               entryWriting(reading, node, cut);
    };
    difference.sentence =
        where(program, programName, difference.program) + u"；" + where(textbook, textbookName, difference.textbook);
    return difference;
}
