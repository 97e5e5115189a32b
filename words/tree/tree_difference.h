#pragma once

// Where two forms' expression trees differ: the first part of each tree,
// in reading order, that the other tree has nowhere, and one sentence
// saying where it hangs in each.

#include "engine/postfix_reading.h"
#include "words/explain/reading_words.h"

#include <cstdint>
#include <string>
#include <string_view>

// The first node of each reading, in reading order, whose subtree appears
// nowhere in the other's trees, and the sentence saying where each hangs:
// "本程序：- 的右边是 3+2；教科书算法：+ 的左边是 9-3". No node and no
// sentence where the trees are the same. Each part is named as `cut` cuts
// it.
struct TreeDifference {
    std::uint32_t program = noReadingNode;
    std::uint32_t textbook = noReadingNode;
    std::u16string sentence;
};
TreeDifference treeDifference(const PostfixReading &program, std::u16string_view programName,
                              const PostfixReading &textbook, std::u16string_view textbookName,
                              const WritingCut &cut = {});
