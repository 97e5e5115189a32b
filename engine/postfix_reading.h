#pragma once

// A postfix form read back with an operand stack, as courses evaluate
// postfix beside converting into it: left to right, an operand pushes an
// entry; an operator pops its right operand, then its left, and pushes the
// entry that combines them. Each entry is a node of a tree whose parts are
// the entries it combined, so nothing is copied per step and the reading is
// linear in the form. Written back as infix with the fewest parentheses
// that keep the meaning, an entry shows what the form means; when every
// operand is a digit, each entry has a value too.

#include "engine/evaluate.h"
#include "engine/method_variants.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class ReadingOutcome : std::uint8_t {
    Empty,          // nothing to read
    Whole,          // one entry left: the form is one expression
    EntriesLeft,    // several entries left: not one expression
    MissingOperand, // an operator found fewer than two entries; reading stopped there
};

inline constexpr std::uint32_t noReadingNode = UINT32_MAX;

// Small, so that a reading of 32,767 characters stays small: an operator's
// right operand is always the entry pushed just before it, and its left
// operand the entry under that one.
struct ReadingNode {
    char16_t symbol = 0;                 // the operand or the operator read
    bool operand = true;                 // an operand, not an operator combining two entries
    std::uint32_t below = noReadingNode; // the entry under this one on the stack it was pushed onto
    std::uint32_t depth = 0;             // entries on that stack, this one included
    std::uint32_t length = 0;            // characters of its infix writing
};

struct PostfixReading {
    // Node i is the entry that reading character i pushed: every character
    // read before the reading stopped pushes exactly one.
    std::vector<ReadingNode> nodes;
    ReadingOutcome outcome = ReadingOutcome::Empty;
    // Where an operator found too few entries; the form's length otherwise.
    std::size_t stoppedAt = 0;
    // Every operand is a digit, and there is at least one; then each node
    // has a value, or the problem that stopped it.
    bool numeric = false;
    std::vector<Evaluation> values;

    // An operator node's operands.
    std::uint32_t rightOf(std::uint32_t node) const { return node - 1; }
    std::uint32_t leftOf(std::uint32_t node) const { return nodes[node - 1].below; }

    // Characters read (and nodes pushed) before the end or the stop.
    std::size_t charactersRead() const { return nodes.size(); }
    // The top entry after reading character `index`, or none before any.
    std::uint32_t topAfter(std::size_t index) const;
    // The entries left at the end, bottom first.
    std::vector<std::uint32_t> entriesLeft() const;
    // The whole form's entry, where the outcome is Whole.
    std::uint32_t whole() const;
};

// Reads a form of operand characters and "+ - * / %", which is all either
// conversion writes. Any other character is read as an operand.
PostfixReading readPostfix(std::u16string_view form);

// The node written as infix, fully or only its last `limit` characters:
// "* / %" bind tighter than "+ -", all five group to the left, so a left
// operand is bracketed when its operator binds less tightly than the one
// combining it, a right operand when less tightly or equally. The tail
// costs what its length costs, however large the node.
std::u16string infixWriting(const PostfixReading &reading, std::uint32_t node, std::size_t limit = SIZE_MAX);

// Whether that writing brackets entry `part` as an operand of operator
// `above`: a left operand that binds less tightly, a right one less tightly
// or equally.
bool bracketedIn(const PostfixReading &reading, std::uint32_t part, std::uint32_t above);

// The same writing's first `limit` characters, at what they cost.
std::u16string infixWritingStart(const PostfixReading &reading, std::uint32_t node, std::size_t limit);

// The node written whole with its pairs as the policy brackets its parts:
// the reading's mistakes of parentheses (ParenthesesLeftOut,
// ParenthesesAdded, ParenthesesMoved).
template <class Policy>
std::u16string infixWritingWith(const PostfixReading &reading, std::uint32_t node, const Policy &policy);
