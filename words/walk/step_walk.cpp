/*
 * Prepares a conversion and, where it is compared, the textbook's, so that any step can be
 * described without replaying those before it. The constructor traces the text once and records,
 * for each step, a range of one shared output string and a node of one shared stack.
 * StepWalk::step numbers the conversion's steps from 1 and lets the reading's steps follow on,
 * taking them from a ReadingWalk built at first need. WalkCursor holds only the current step
 * number and whether it is playing; each move is kept within 1 and the count.
 */
#include "words/walk/step_walk.h"

#include "words/explain/character_display.h"
#include "words/explain/explanation.h"
#include "words/u16text.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::u16string_view more = u"…";

} // namespace

WalkStack walkStackOf(std::u16string_view stack)
{
    // The row's stack cell: "#" and the entries, or "…" and the top ones.
    WalkStack drawn;
    // The cell may come already cut, or be whole but too tall for the boxes. One that starts with
    // "…" must have at least walkStackBoxes - 1 entries after it, since that many are taken from
    // its end.
    const bool cut = stack.starts_with(more) || stack.size() > walkStackBoxes;
    // One box is kept for "…". If there were 10 boxes, a whole cell of 12 characters would show
    // "…" and its last 9.
    const std::size_t entries = cut ? walkStackBoxes - 1 : stack.size();
    if (cut)
        drawn.boxes.emplace_back(more);
    for (char16_t c : stack.substr(stack.size() - entries))
        drawn.boxes.push_back(readable(c));
    // Spoken from the whole cell, not from the boxes. One character means that only the bottom "#"
    // is left.
    drawn.description = u"运算符栈 " + std::u16string(stack) +
                        (stack.size() > 1 ? u"，栈顶 " + readableAlone(stack.back()) : u"，只有栈底 #");
    return drawn;
}

std::u16string walkOutputLine(std::u16string_view output)
{
    return u"输出：" + (output.empty() ? std::u16string(u"（空）") : std::u16string(output));
}

namespace {

std::u16string spokenMethod(std::u16string_view name, const StepRow &row)
{
    // An empty cell and the cell that says the output was cleared get wordings of their own, as
    // neither is an output to read out.
    const std::u16string output = row.output.empty()          ? u"输出为空"
                                  : row.output == u"（清空）" ? u"输出清空"
                                                              : u"输出 " + row.output;
    return std::u16string(name) + u"：" + row.action + u"；运算符栈 " + row.stack + u"；" + output + u"。";
}

} // namespace

StepWalk::StepWalk(std::u16string_view text) : converted(text), program(traceInfix(text))
{
    comparing = comparesWithTextbook(program.result);
    if (comparing) {
        comparison = compareWithTextbook(text, program);
        partingSentence = partingLine(program, comparison);
    }

    const std::size_t count = program.steps.size();
    outputStart.reserve(count);
    outputEnd.reserve(count);
    appended.reserve(text.size());
    // Every step's output is a slice of appended, which only grows, so no step needs a copy. After
    // "a" and "b" the slices are [0,1) and [0,2); a step that empties the output moves start to 2,
    // and a following "c" gets [2,3).
    std::uint32_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const ConversionStep &step = program.steps[i];
        // Must come before the append, so that what this same step adds belongs to the new output.
        if (step.emptiedOutput())
            start = static_cast<std::uint32_t>(appended.size());
        appended += step.appended();
        outputStart.push_back(start);
        outputEnd.push_back(static_cast<std::uint32_t>(appended.size()));
        // Only the first invalid character is remembered, as its step alone carries the note about
        // it.
        if (step.action == StepAction::InvalidCharacter && !firstInvalid)
            firstInvalid = i;
        else if (step.action == StepAction::Failed)
            stopped = i;
    }

    readsTextbook = readsTextbookBack(program.result, comparing ? &comparison : nullptr);
    // The longer of the two forms, as ReadingWalk counts its steps, but known without building
    // one. Zero means there is no reading part.
    readingSteps = std::max(program.result.output.size(),
                            readsTextbook ? comparison.textbook.result.output.size() : std::size_t{0});

    // Leaves textbookTop empty, so textbookStack may be called only where the methods are
    // compared.
    if (!comparing)
        return;
    // The textbook's stack replayed once: each step cuts the stack it found
    // to its recorded size, then pushes its character when it pushed.
    const auto &steps = comparison.textbook.steps;
    // Stacks share their lower entries through below, so each step adds at most one node instead
    // of a whole copy. textbookTop holds the node on top after each step, or noNode for an empty
    // stack.
    textbookTop.reserve(steps.size());
    nodes.reserve(steps.size());
    std::uint32_t top = noNode;
    const auto depth = [this](std::uint32_t node) { return node == noNode ? 0u : nodes[node].depth; };
    for (const TextbookStep &step : steps) {
        // The recorded size counts the step's own push, so that one is taken off first. From depth
        // 4, a step that pushes and ends at size 3 keeps 2: two entries are popped, then one is
        // added.
        const std::uint32_t kept = step.stackSize - (step.pushed() ? 1 : 0);
        while (depth(top) > kept)
            top = nodes[top].below;
        if (step.pushed()) {
            nodes.push_back({step.character, top, depth(top) + 1});
            top = static_cast<std::uint32_t>(nodes.size() - 1);
        }
        textbookTop.push_back(top);
    }
}

// Why the textbook's column is empty where the methods are not compared.
std::u16string StepWalk::notComparedNote() const
{
    return program.result.failure == ConversionFailure::InputTooLong ? u"输入过长，教科书算法不比较"
                                                                     : u"含非法字符，教科书算法不比较";
}

std::optional<std::size_t> StepWalk::partingStep() const
{
    if (!comparing || comparison.rule == PartingRule::None)
        return std::nullopt;
    // The comparison counts steps from 0, the walk from 1.
    return comparison.partingStep + 1;
}

std::u16string_view StepWalk::programOutput(std::size_t index) const
{
    return std::u16string_view(appended).substr(outputStart[index], outputEnd[index] - outputStart[index]);
}

// "#" and every entry, or "…" and the top cellCharacters entries, as the
// step table's stack cell writes it.
std::u16string StepWalk::textbookStack(std::size_t index) const
{
    // Collects from the top down, then appends in reverse to put the bottom first. A node left
    // over after cellCharacters entries means the stack was cut; a stack of exactly that many
    // entries ends at noNode and still gets its "#".
    std::uint32_t node = textbookTop[index];
    std::u16string topDown;
    while (node != noNode && topDown.size() < cellCharacters) {
        topDown += nodes[node].symbol;
        node = nodes[node].below;
    }
    const bool cut = node != noNode;
    std::u16string stack(cut ? more : std::u16string_view(u"#"));
    stack.append(topDown.rbegin(), topDown.rend());
    return stack;
}

const ReadingWalk &StepWalk::reading() const
{
    // Built at the first step that needs it, then kept; a walk that stays in the conversion never
    // pays for reading the forms back.
    if (!readBack)
        readBack.emplace(program.result.output,
                         readsTextbook ? std::optional<std::u16string_view>(comparison.textbook.result.output)
                                       : std::nullopt);
    return *readBack;
}

std::optional<std::size_t> StepWalk::readingStart() const
{
    // Without characters to read back there is no such step, and a number one past the end must
    // not be offered.
    if (readingStepCount() == 0)
        return std::nullopt;
    return conversionStepCount() + 1;
}

WalkStep StepWalk::step(std::size_t number) const
{
    // Clamping needs stepCount() to be at least 1, as the upper bound may not lie below the lower.
    number = std::clamp<std::size_t>(number, 1, stepCount());
    return number > conversionStepCount() ? readingStep(number) : conversionStep(number);
}

WalkStep StepWalk::readingStep(std::size_t number) const
{
    // After 12 conversion steps, step 15 is the reading's step 3.
    const std::size_t k = number - conversionStepCount();
    WalkStep walked;
    walked.number = number;
    walked.reading = true;
    ReadingWalk::Step read = reading().step(k);
    walked.program = std::move(read.program);
    walked.textbook = std::move(read.textbook);
    // The reason why the methods were not compared comes first. Otherwise a textbook without a
    // problem means that this program's own conversion gave nothing to compare a reading with.
    if (!comparing)
        walked.textbookNote = notComparedNote();
    else if (!walked.textbook)
        walked.textbookNote = comparison.textbook.result.problem == TextbookProblem::None
                                  ? u"本程序的转换没有完成，只读回本程序的后缀式"
                                  : u"教科书算法没有得出后缀式，无从读回";
    walked.note = std::move(read.note);
    walked.position = u"读回 第 " + decimal(static_cast<std::int64_t>(k)) + u" / " +
                      decimal(static_cast<std::int64_t>(readingStepCount())) + u" 步";
    walked.announcement = std::move(read.announcement);
    return walked;
}

WalkStep StepWalk::conversionStep(std::size_t number) const
{
    const std::size_t count = conversionStepCount();
    const std::size_t index = number - 1;
    const ConversionStep &read = program.steps[index];

    WalkStep walked;
    walked.number = number;
    // The flush reads no character, so the position is put at the end and only the text before it
    // shows.
    walked.text =
        walkTextAround(converted, read.action == StepAction::Flush ? converted.size() : read.position, walkContext);
    // Stack and output are made from the row's cells, so the row has to be filled first.
    walked.program.row = programStepRow(program, index, programOutput(index));
    walked.program.stack = walkStackOf(walked.program.row.stack);
    walked.program.output = walkOutputLine(walked.program.row.output);
    if (!comparing) {
        walked.textbookNote = notComparedNote();
    } else {
        const auto &textbookSteps = comparison.textbook.steps;
        // The textbook may stop earlier. If it has 7 steps, step 8 has index 7 and gets the note
        // that it stopped at step 7.
        if (index < textbookSteps.size()) {
            WalkMethod textbook;
            textbook.row = textbookStepRow(comparison.textbook, index, textbookStack(index));
            textbook.stack = walkStackOf(textbook.row.stack);
            textbook.output = walkOutputLine(textbook.row.output);
            walked.textbook = std::move(textbook);
        } else {
            walked.textbookNote =
                u"教科书算法在第 " + decimal(static_cast<std::int64_t>(textbookSteps.size())) + u" 步已经停止";
        }
    }
    // An empty optional equals no number, so without a parting step this is false throughout.
    walked.parting = partingStep() == number;
    // One note a step: the parting comes before an invalid character, and that before the failure.
    if (walked.parting)
        walked.note = partingSentence;
    else if (firstInvalid == index)
        walked.note = invalidCharacterLine(read);
    else if (stopped == index)
        walked.note = failureReason(program.result.failure);
    walked.position = u"转换 第 " + decimal(static_cast<std::int64_t>(number)) + u" / " +
                      decimal(static_cast<std::int64_t>(count)) + u" 步";

    const StepRow &row = walked.program.row;
    walked.announcement = u"第 " + decimal(static_cast<std::int64_t>(number)) + u" 步，" +
                          (read.action == StepAction::Flush ? std::u16string(u"读完") : u"读入 " + row.read) + u"。" +
                          spokenMethod(u"本程序", row);
    if (walked.textbook)
        walked.announcement += spokenMethod(u"教科书算法", walked.textbook->row);
    else if (comparing) // where the textbook stopped; not compared at all, the message says why
        walked.announcement += walked.textbookNote + u"。";
    if (!walked.note.empty())
        walked.announcement += walked.note;
    return walked;
}

std::u16string StepWalk::timelineText(std::size_t number) const
{
    // Needs only the counts, so a label can be had without building the step or the reading.
    number = std::clamp<std::size_t>(number, 1, stepCount());
    const bool reading = number > conversionStepCount();
    const std::size_t k = reading ? number - conversionStepCount() : number;
    return (reading ? u"读回 第 " : u"转换 第 ") + decimal(static_cast<std::int64_t>(k)) + u" 步，共 " +
           decimal(static_cast<std::int64_t>(reading ? readingStepCount() : conversionStepCount())) + u" 步";
}

bool WalkCursor::go(std::size_t to)
{
    // Leaves isPlaying alone, so that play and beat can use it. The result tells whether the step
    // changed.
    to = std::clamp<std::size_t>(to, 1, count);
    const bool moved = to != number;
    number = to;
    return moved;
}

bool WalkCursor::moveTo(std::size_t wanted)
{
    // A move by hand ends playing, even when it stays on the same step.
    isPlaying = false;
    return go(wanted);
}

bool WalkCursor::move(WalkMove how)
{
    switch (how) {
    // Tested first because subtracting from an unsigned number could wrap past zero; Next can rely
    // on the clamp in go.
    case WalkMove::Previous: return moveTo(number > 1 ? number - 1 : 1);
    case WalkMove::Next: return moveTo(number + 1);
    case WalkMove::First: return moveTo(1);
    case WalkMove::Last: return moveTo(count);
    }
    return false;
}

bool WalkCursor::play()
{
    isPlaying = count > 1;
    // Playing from the last step starts again at the first. True means the shown step changed at
    // once; from any other step nothing moves until the first beat.
    return number == count && go(1);
}

bool WalkCursor::beat()
{
    if (!isPlaying)
        return false;
    const bool moved = go(number + 1);
    // Playing ends on arrival, not one beat later. With 3 steps, the beat from 2 to 3 returns true
    // and stops; the next returns false.
    if (number == count)
        isPlaying = false;
    return moved;
}
