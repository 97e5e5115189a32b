#pragma once

// A postfix form read back by hand, one step a character of the form, each
// step graded at once against the form's own reading (readPostfix). At an
// operand the learner pushes it (入栈); at an operator the learner writes
// the entry that replaces the top two (结果, 计算): its value where every
// operand is a digit, else its expression with the parentheses its meaning
// needs. A wrong step is set right, so the next one starts from the
// reading's own stack. Text the box cannot take is refused and is no step,
// and so is any text at an operand, where the step is 入栈.

#include "engine/postfix_reading.h"
#include "words/explain/reading_words.h"
#include "words/walk/reading_walk.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the learner wrote, read as the box reads it: spaces dropped, and the
// full-width ＋－（）and ×÷ that a Chinese input method types read as
// + - ( ) * /.
std::u16string typedEntry(std::u16string_view typed);

// An expression of single-character operands, + - * / % and parentheses
// ("* / %" binding tighter than "+ -", all five grouping to the left),
// written as the postfix form of its tree, which two writings share
// exactly when they mean the same; none where the text is not one.
std::optional<std::u16string> expressionTree(std::u16string_view typed);

// What a refusal to read a form back begins with.
inline constexpr std::u16string_view readingPracticeRefusal = u"不能读回练习：";

struct ReadingStepGrade {
    bool refused = false; // the box cannot take the text: not a step, nothing changed
    bool right = false;
    // Refused because the step reads an operand: the box is emptied and
    // 入栈 is what the step wants.
    bool pushWanted = false;
    // "对", "对（括号可以更少：…）", "不对：" with the mistake and what the
    // step should have been; or why the text was refused.
    std::u16string note;
};

class ReadingPractice {
public:
    // Why the form cannot be read back by hand: readingPracticeRefusal and the
    // walk's reason (a missing operand, entries left over, a division by
    // zero, an overflow, an empty form); none where it can.
    static std::optional<std::u16string> refusal(std::u16string_view method, std::u16string_view form);

    // `method` names the form's method as the walk does ("本程序",
    // "教科书算法"); the form is one that refusal() accepts.
    ReadingPractice(std::u16string_view method, std::u16string_view form);

    std::size_t stepCount() const { return text.size(); }
    // The steps taken: the next step reads character step() of the form.
    std::size_t step() const { return taken; }
    bool finished() const { return taken == text.size(); }
    std::size_t rightSteps() const { return right; }
    // Every operand is a digit: an operator's entry is written as its value.
    bool numeric() const { return reading.numeric; }
    const std::u16string &form() const { return text; }

    // 入栈: the character read pushed, right at an operand.
    ReadingStepGrade push();
    // 计算 with the box's text: right where it is the operator's entry.
    ReadingStepGrade enter(std::u16string_view typed);

    // The stack after the steps taken, as the walk draws it: bottom first,
    // each entry's expression, and its value for digits.
    WalkStack stack() const;
    // "读回 第 k / n 步".
    std::u16string position() const;
    // What the step asks: "第 k 步：读入 -，入栈，还是写出值？"; heard, with
    // the stack's top two entries after the character read. At the end,
    // the summary's first line.
    std::u16string prompt(bool heard = false) const;
    // At the end: "读回完成：对 m / n 步", what the form means, then each
    // step that was wrong, with the mistake's name where it is a known one
    // ("第 5 步（少了括号）：读入 -：…"), each entry named as `cut` says.
    std::vector<std::u16string> summary(const WritingCut &cut = {}) const;

private:
    // A known mistake: its name, and the note that explains it.
    struct Mistake {
        std::u16string_view name;
        std::u16string note;
    };
    struct WrongStep {
        std::size_t step;            // from 1
        std::u16string_view mistake; // empty where it is no known one
    };
    ReadingStepGrade graded(bool right, std::u16string note, std::u16string_view mistake = {});
    ReadingStepGrade wrongBy(const std::optional<Mistake> &mistake);
    // What reading character `index` does, in the walk's words, with the
    // value for digits.
    std::u16string stepInWords(std::size_t index, const WritingCut &cut = {}) const;
    std::optional<Mistake> mistakeInValue(std::int64_t value) const;
    // "操作数顺序反了", and which entry is the right operand.
    Mistake swappedOperands() const;
    std::optional<Mistake> mistakeInExpression(const std::u16string &tree, const std::u16string &typed) const;
    // The postfix of entry `node`: the part of the form that built it.
    std::u16string_view treeOf(std::uint32_t node) const;

    std::u16string method;
    std::u16string text;
    PostfixReading reading;
    std::size_t taken = 0;
    std::size_t right = 0;
    std::vector<WrongStep> wrong;
    std::vector<std::uint32_t> firstOf; // where each entry's part of the form begins
};
