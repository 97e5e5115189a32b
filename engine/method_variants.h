#pragma once

// The named mistakes learners make with the two methods, each a policy that
// says only what it does differently from the method as taught. Both
// conversions and the reading back take a policy as a template parameter,
// so the method as taught, the default, compiles to what it always was,
// and a mistake runs the method's own rules with its one change.
//
// Each mistake inherits the method as taught virtually, so that two of them
// cross by deriving from both: a setting one of them changes wins over the
// one both inherit (Crossed<EqualStays, PopsOne>).

#include <cstdint>

namespace method_variants {

// What a ")" does with the "(" it reaches.
enum class OpenParenAtClose : std::uint8_t { Discarded, Kept, Written };

struct AsTaught {
    // An operand goes to the output; else it is pushed like an operator.
    static constexpr bool outputsOperands = true;
    // A ")" pops down to its "("; else it is pushed like an operator and
    // pops nothing (where this program's method stores a ")" as a barrier,
    // the two are one).
    static constexpr bool closesParentheses = true;
    // The "(" a ")" reaches is discarded; else left on the stack or put in
    // the output.
    static constexpr OpenParenAtClose openParenAtClose = OpenParenAtClose::Discarded;
    // An arriving operator compares its priority with the top entry's;
    // unread, every operator but "(" pops down to the nearest barrier.
    static constexpr bool readsPriority = true;
    // The textbook's: an operator on top that binds as tightly as the one
    // arriving pops too.
    static constexpr bool popsEqual = true;
    // A popping operator pops every entry down to where it stops; else
    // only the top entry.
    static constexpr bool popsToBarrier = true;
    // At the end the stack is taken out top first; else bottom first.
    static constexpr bool flushesTopFirst = true;
    // Reading back, an operator's right operand is the entry popped first;
    // else the first popped is taken as the left one.
    static constexpr bool firstPoppedIsRight = true;
    // Writing an entry back as infix, a part is bracketed where the
    // writing with the fewest parentheses needs a pair.
    static constexpr bool bracketed(std::uint32_t /*part*/, bool needed) { return needed; }
};

// 同级不弹出: an operator meeting one of equal priority is pushed over it.
struct EqualStays : virtual AsTaught {
    static constexpr bool popsEqual = false;
};

// 只弹一个: a lower priority pops the top entry alone.
struct PopsOne : virtual AsTaught {
    static constexpr bool popsToBarrier = false;
};

// 不看优先级: every operator pops down to the barrier, whatever the priorities.
struct IgnoresPriority : virtual AsTaught {
    static constexpr bool readsPriority = false;
};

// 结尾顺序反了: at the end the stack is taken out bottom first.
struct EndReversed : virtual AsTaught {
    static constexpr bool flushesTopFirst = false;
};

// 运算数入栈了: an operand pushed instead of written out.
struct OperandPushed : virtual AsTaught {
    static constexpr bool outputsOperands = false;
};

// “)”入栈了: a ")" pushed where it should pop down to its "(".
struct CloseParenPushed : virtual AsTaught {
    static constexpr bool closesParentheses = false;
};

// 没弃去“(”: at its ")", the "(" left on the stack.
struct OpenParenKept : virtual AsTaught {
    static constexpr OpenParenAtClose openParenAtClose = OpenParenAtClose::Kept;
};

// 没弃去“(”: at its ")", the "(" put in the output.
struct OpenParenWritten : virtual AsTaught {
    static constexpr OpenParenAtClose openParenAtClose = OpenParenAtClose::Written;
};

// 操作数顺序反了: reading back, the entry popped first is taken as the left operand.
struct OperandsSwapped : virtual AsTaught {
    static constexpr bool firstPoppedIsRight = false;
};

// 少了括号: a part (a node of the reading) goes without the pair it needs.
struct ParenthesesLeftOut : virtual AsTaught {
    explicit ParenthesesLeftOut(std::uint32_t leftOut) : part(leftOut) {}
    bool bracketed(std::uint32_t at, bool needed) const { return needed && at != part; }
    std::uint32_t part;
};

// 多了括号: a pair put around a part that needs none.
struct ParenthesesAdded : virtual AsTaught {
    explicit ParenthesesAdded(std::uint32_t added) : part(added) {}
    bool bracketed(std::uint32_t at, bool needed) const { return needed || at == part; }
    std::uint32_t part;
};

// 括号加错了地方: the two at once, a needed pair moved to where none is needed.
struct ParenthesesMoved : virtual AsTaught {
    ParenthesesMoved(std::uint32_t leftOut, std::uint32_t added) : from(leftOut), to(added) {}
    bool bracketed(std::uint32_t at, bool needed) const { return at == to || (needed && at != from); }
    std::uint32_t from;
    std::uint32_t to;
};

// Two mistakes made together.
template <class First, class Second> struct Crossed : First, Second {
};

} // namespace method_variants
