/*
 * Turns postfix forms into the steps of a reading: the character read, what it did, the operand
 * stack after it and, at the last step, the expression trees. Each form is read once, at
 * construction, and a step only looks up that reading by index. ReadingWalk::step asks both forms
 * for the same step number, then adds the note and the spoken announcement. The trees and their
 * difference are worked out at the first request for the last step and kept in ended.
 */
#include "words/walk/reading_walk.h"

#include "words/explain/character_display.h"
#include "words/explain/reading_words.h"
#include "words/u16text.h"

#include <algorithm>

namespace {

constexpr std::u16string_view more = u"…";

std::u16string spokenMethod(const WalkMethod &method)
{
    // Boxes run bottom first, so the last one is the top of the stack.
    return method.row.action + (method.stack.boxes.empty() ? u"；栈空" : u"；栈顶 " + method.stack.boxes.back());
}

} // namespace

WalkText walkTextAround(std::u16string_view text, std::size_t position, std::size_t context)
{
    WalkText shown;
    // Compared before subtracting, because the unsigned difference would wrap near the start.
    // Position 10 with context 8 starts at 2 and puts "…" first; position 5 starts at 0 without
    // it.
    const std::size_t from = position > context ? position - context : 0;
    if (from > 0)
        shown.before = more;
    for (std::size_t i = from; i < position && i < text.size(); ++i)
        shown.before += readable(text[i]);
    if (position < text.size()) {
        shown.read = readableAlone(text[position]);
        const std::size_t to = std::min(text.size(), position + 1 + context);
        for (std::size_t i = position + 1; i < to; ++i)
            shown.after += readable(text[i]);
        if (to < text.size())
            shown.after += more;
    }
    return shown;
}

// The verdicts are made from reading, so reading must stay declared before them in Form: members
// are initialised in declaration order.
ReadingWalk::Form::Form(std::u16string_view method, std::u16string_view form)
    : name(method), text(form), reading(readPostfix(form)), verdict(readingVerdict(method, form, reading)),
      verdictShown(readingVerdict(method, form, reading, walkWritingCut))
{
}

std::size_t ReadingWalk::Form::lastRead() const
{
    // Needs a non-empty text unless an operand was missing, as size() - 1 would wrap; step tests
    // for an empty text before it calls this.
    return reading.outcome == ReadingOutcome::MissingOperand ? reading.stoppedAt : text.size() - 1;
}

WalkStack readingStackAfter(const PostfixReading &reading, std::size_t index)
{
    // Read down from the top, then drawn bottom first.
    WalkStack drawn;
    std::uint32_t node = reading.topAfter(index);
    const std::size_t entries = node == noReadingNode ? 0 : reading.nodes[node].depth;
    // A stack too tall gives up one box to "…". With room for 5, five entries are all drawn, but
    // six become the top four and "…".
    const std::size_t shown = entries > walkReadingBoxes ? walkReadingBoxes - 1 : entries;
    for (std::size_t i = 0; i < shown; ++i, node = reading.nodes[node].below)
        drawn.boxes.push_back(entryShown(reading, node));
    if (shown < entries)
        drawn.boxes.emplace_back(more);
    std::reverse(drawn.boxes.begin(), drawn.boxes.end());
    // An empty stack is told apart first because it has no back(). The count spoken is of all
    // entries, not of the boxes drawn.
    drawn.description =
        entries == 0 ? std::u16string(u"运算数栈为空")
                     : u"运算数栈 " + decimal(static_cast<std::int64_t>(entries)) + u" 项，栈顶 " + drawn.boxes.back();
    return drawn;
}

WalkStack ReadingWalk::Form::stackAfter(std::size_t index) const
{
    return readingStackAfter(reading, index);
}

WalkMethod ReadingWalk::Form::step(std::size_t number) const
{
    const std::size_t index = number - 1;
    const bool reads = !text.empty() && index <= lastRead();
    WalkMethod method;
    method.row.number = decimal(static_cast<std::int64_t>(number));
    if (reads) {
        method.row.read = readableAlone(text[index]);
        method.row.action = readingAction(text, reading, index, walkWritingCut);
    } else {
        method.row.read = u"（结束）";
        method.row.action = text.empty() ? std::u16string(u"后缀式为空，没有可读的字符")
                            : reading.outcome == ReadingOutcome::MissingOperand
                                ? u"读回已在第 " + decimal(static_cast<std::int64_t>(lastRead() + 1)) + u" 个字符停止"
                                : std::u16string(u"后缀式已读完");
    }
    // Past the last character read, or at an operator that found too few
    // operands, the stack stays as the last character read left it.
    const std::size_t read = reading.charactersRead();
    // With three characters read, index 4 falls back to index 2. SIZE_MAX stands for no character
    // read at all.
    method.stack = stackAfter(index < read ? index : read > 0 ? read - 1 : SIZE_MAX);
    method.form = walkTextAround(text, std::min(index, text.size()), walkFormContext);
    // The verdict appears with the last character read and stays for the later steps, while the
    // longer form goes on.
    if (!reads || index == lastRead())
        method.output = verdictShown;
    return method;
}

ReadingWalk::ReadingWalk(std::u16string_view programForm, std::optional<std::u16string_view> textbookForm)
    : program(u"本程序", programForm)
{
    steps = programForm.size();
    if (textbookForm) {
        textbook.emplace(u"教科书算法", *textbookForm);
        steps = std::max(steps, textbookForm->size());
    }
    line =
        readingLineOf(program.verdict, textbook ? std::optional<std::u16string_view>(textbook->verdict) : std::nullopt);
    lineShown = readingLineOf(program.verdictShown,
                              textbook ? std::optional<std::u16string_view>(textbook->verdictShown) : std::nullopt);
}

ReadingWalk::Step ReadingWalk::step(std::size_t number) const
{
    Step shown;
    shown.program = program.step(number);
    if (textbook)
        shown.textbook = textbook->step(number);
    // Tested before the first step, so a walk of a single step shows its ending and not the
    // introduction.
    if (number == steps) {
        const Ending &end = ending();
        shown.program.trees = end.program;
        if (shown.textbook)
            shown.textbook->trees = end.textbook;
        shown.note = end.difference.empty() ? lineShown : end.difference;
    } else if (number == 1)
        shown.note = u"读回：从左到右读后缀式，运算数压入栈；运算符弹出右、左两个运算数，压入它们组成的表达式";
    shown.announcement = u"读回第 " + decimal(static_cast<std::int64_t>(number)) + u" 步。" + program.name + u"，" +
                         spokenMethod(shown.program) + u"。";
    if (shown.textbook)
        shown.announcement += textbook->name + u"，" + spokenMethod(*shown.textbook) + u"。";
    // The last step is heard as the explanations say it, then where the
    // trees differ.
    if (number != steps)
        shown.announcement += shown.note;
    else
        shown.announcement += ending().difference.empty() ? line : line + u"。" + ending().difference;
    return shown;
}

const ReadingWalk::Ending &ReadingWalk::ending() const
{
    if (ended)
        return *ended;
    TreeDifference difference;
    if (textbook)
        difference = treeDifference(program.reading, program.name, textbook->reading, textbook->name, walkWritingCut);
    // Without a textbook form the difference is left as constructed, and the tree is drawn from
    // that.
    Ending end{expressionTrees(program.reading, difference.program, difference.sentence), std::nullopt,
               difference.sentence};
    if (textbook)
        end.textbook = expressionTrees(textbook->reading, difference.textbook, difference.sentence);
    return ended.emplace(std::move(end));
}
