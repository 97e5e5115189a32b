/*
 * Grades a learner against traces of the whole text, made for both methods when a Practice is
 * constructed. Within a step act() and undo() change only the learner's side; next() then takes
 * the method's change from the trace, grades, puts the method's result over a wrong state and
 * opens the next step. So each step starts with learner and method equal, and a grade looks only
 * at what the step touched. Beside the traces two live method states move along, from which
 * diagnoseStep() names mistakes. For a refused text act() and next() answer with the reason.
 */
#include "words/practice/practice.h"

#include "words/captions.h"
#include "words/explain/character_display.h"
#include "words/explain/explanation.h"
#include "words/explain/step_table.h"
#include "words/practice/misconceptions.h"
#include "words/u16text.h"
#include "words/walk/step_walk.h"

#include <algorithm>

namespace {

constexpr std::u16string_view bottom = u"#";
// After a wrong step where the two methods part.
constexpr std::u16string_view methodsPartHere = u"（这一步本程序与教科书算法不同）";

std::u16string actionName(PracticeAction action)
{
    switch (action) {
    case PracticeAction::Output: return u"输出";
    case PracticeAction::Push: return u"入栈";
    case PracticeAction::Pop: return u"出栈";
    case PracticeAction::Discard: return u"弃去";
    }
    return {};
}

std::u16string outputCell(std::u16string_view output)
{
    return output.empty() ? std::u16string(u"（空）") : lastCharacters(output);
}

} // namespace

std::u16string stepNumber(std::size_t number)
{
    return u"第 " + decimal(static_cast<std::int64_t>(number)) + u" 步";
}

std::u16string_view practiceMethodName(PracticeMethod method)
{
    return method == PracticeMethod::Textbook ? captions::textbookMethod : captions::programMethod;
}

std::u16string otherMethodAnswer(PracticeMethod practised)
{
    return u"这是" +
           std::u16string(practiceMethodName(practised == PracticeMethod::Textbook ? PracticeMethod::Program
                                                                                   : PracticeMethod::Textbook)) +
           u"的答案";
}

Practice::Practice(std::u16string_view text, PracticeMethod method)
    : practisedText(text), practised(method), program(traceInfix(text)), textbook(traceTextbook(text))
{
    // Both traces are judged whichever method is practised: a text that only the other method
    // can't finish is still practised, and methodsDiffer() then answers true for its steps.
    programWhole = !program.result.invalidSeen && program.result.failure == ConversionFailure::None;
    textbookWhole = textbook.result.problem == TextbookProblem::None;
    if (text.empty()) {
        refused = std::u16string(practiceRefusal) + u"没有式子，先输入一个式子并转换，或按“换一题”";
    } else if (method == PracticeMethod::Program && !programWhole) {
        const auto invalid = std::find_if(program.steps.begin(), program.steps.end(), [](const ConversionStep &s) {
            return s.action == StepAction::InvalidCharacter;
        });
        refused =
            std::u16string(practiceRefusal) +
            (invalid != program.steps.end() ? invalidCharacterLine(*invalid) : failureReason(program.result.failure));
    } else if (method == PracticeMethod::Textbook && !textbookWhole) {
        refused =
            std::u16string(practiceRefusal) + std::u16string(captions::textbookMethod) + textbookOutcome(textbook);
    }
    // A refused practice keeps steps at 0 and both stacks empty, without even "#", so act() and
    // next() test refused before they touch them.
    if (!refused.empty())
        return;
    steps = text.size() + 1;
    methodStack = bottom;
    learnerStack = bottom;
    lowestStack = learnerStack.size();
}

const std::u16string &Practice::form() const
{
    return practised == PracticeMethod::Program ? program.result.output : textbook.result.output;
}

WalkText Practice::text() const
{
    // After the last grade index is one past the text's end: with 3 characters the fourth grade
    // leaves it at 4, which is cut back to 3.
    return walkTextAround(practisedText, std::min(index, practisedText.size()), walkContext);
}

std::u16string Practice::position() const
{
    return u"练习 第 " + decimal(static_cast<std::int64_t>(std::min(step(), steps))) + u" / " +
           decimal(static_cast<std::int64_t>(steps)) + u" 步";
}

std::u16string Practice::prompt() const
{
    if (!refused.empty())
        return refused;
    if (finished())
        return summary().front();
    if (index == practisedText.size())
        return stepNumber(step()) + u"：读完了，" + std::u16string(practiceMethodName(practised)) +
               u"在结束时出栈什么？做完按“下一步”";
    return stepNumber(step()) + u"：读入 " + readableAlone(practisedText[index]) + u"，" +
           std::u16string(practiceMethodName(practised)) + u"怎么做？做完按“下一步”";
}

Practice::Change Practice::programChange(std::size_t at) const
{
    // What the step recorded that it did: a push, or a pop down to a
    // barrier followed by a push of anything but ")".
    const ConversionStep &s = program.steps[at];
    const bool popped =
        s.action == StepAction::PoppedToBarrier || s.action == StepAction::PoppedToBarrierAndDiscardedOpenParen;
    const bool pushed = s.action == StepAction::OperatorPushed || s.action == StepAction::CloseParenStoredAsBarrier ||
                        (popped && s.character != u')');
    // stack() is the stack after the step, "#" counted, so taking off the pushed entry leaves what
    // was kept. If "#*" becomes "#+" on reading "+", the size is 2, kept is 1 and pushed is "+".
    return {s.appended(), s.stack().size() - (pushed ? 1 : 0), pushed ? s.character : char16_t{0}};
}

Practice::Change Practice::textbookChange(std::size_t at) const
{
    const TextbookStep &s = textbook.steps[at];
    // The textbook's sizes leave out the bottom entry, which it never pops.
    const std::size_t kept = 1 + s.stackSize - (s.pushed() ? 1 : 0);
    return {textbook.appendedAt(at), kept, s.pushed() ? s.character : char16_t{0}};
}

Practice::Change Practice::change(std::size_t at) const
{
    return practised == PracticeMethod::Program ? programChange(at) : textbookChange(at);
}

// Whether the two methods, each from its own state, do different things at
// this step: append, pop or push differently. Past where the other method
// stops, they differ.
bool Practice::methodsDiffer(std::size_t at) const
{
    if (!programWhole || !textbookWhole)
        return true;
    const Change ours = programChange(at);
    const Change theirs = textbookChange(at);
    const std::size_t ourSize = at == 0 ? 1 : program.steps[at - 1].stack().size();
    const std::size_t theirSize = 1 + (at == 0 ? 0 : textbook.steps[at - 1].stackSize);
    // What each popped is compared, not what it kept, since the stacks may already differ in
    // height: from 4 down to 3 and from 3 down to 2 are both one pop.
    return ours.appended != theirs.appended || ours.pushed != theirs.pushed ||
           ourSize - ours.kept != theirSize - theirs.kept;
}

// The step table's row of the step being done, after it.
StepRow Practice::methodRow() const
{
    // next() calls this after it has set learnerOutput right and moved methodStack on, and before
    // it raises index: the row shows these as the method's own state after the step.
    if (practised == PracticeMethod::Program)
        return programStepRow(program, index, learnerOutput);
    return textbookStepRow(textbook, index, lastCharacters(methodStack));
}

std::u16string Practice::stateWords() const
{
    return u"栈 " + lastCharacters(learnerStack) + u"，输出 " + outputCell(learnerOutput);
}

PracticeFeedback Practice::refuse(std::u16string why) const
{
    PracticeFeedback feedback;
    feedback.note = std::move(why);
    feedback.announcement = feedback.note;
    return feedback;
}

PracticeFeedback Practice::act(PracticeAction action)
{
    if (!refused.empty() || finished())
        return refuse(refused.empty() ? summary().front() : refused);
    const std::u16string name = actionName(action);
    const bool atEnd = index == practisedText.size();
    char16_t symbol = 0;
    switch (action) {
    case PracticeAction::Output:
    case PracticeAction::Push:
        // At the end index equals the text's size, so there is no character to take; the test also
        // keeps the indexing below within the text.
        if (atEnd)
            return refuse(name + u" 不能做：读完了，没有读入的字符");
        symbol = practisedText[index];
        (action == PracticeAction::Output ? learnerOutput : learnerStack) += symbol;
        break;
    case PracticeAction::Pop:
    case PracticeAction::Discard:
        if (learnerStack.size() <= bottom.size())
            return refuse(name + u" 不能做：栈中只有栈底 #");
        symbol = learnerStack.back();
        if (action == PracticeAction::Discard && symbol != u'(')
            return refuse(name + u" 不能做：栈顶是 " + readableAlone(symbol) + u"，只有“(”可以弃去");
        learnerStack.pop_back();
        // The lowest size reached, not the present one: popping "#+*" to "#" and pushing "-"
        // leaves size 2, but everything from entry 1 on is new and has to be compared.
        lowestStack = std::min(lowestStack, learnerStack.size());
        if (action == PracticeAction::Pop)
            learnerOutput += symbol;
        break;
    }
    actions.push_back({action, symbol});
    PracticeFeedback feedback;
    feedback.changed = true;
    feedback.note = name + u" " + readableAlone(symbol);
    feedback.announcement = feedback.note + u"，" + stateWords();
    return feedback;
}

PracticeFeedback Practice::undo()
{
    if (actions.empty())
        return refuse(u"这一步还没有可以撤销的动作");
    // lowestStack isn't raised again by an undo. A value that is too low only makes next() compare
    // more entries, never fewer.
    const Done last = actions.back();
    actions.pop_back();
    switch (last.action) {
    case PracticeAction::Output: learnerOutput.pop_back(); break;
    case PracticeAction::Push: learnerStack.pop_back(); break;
    case PracticeAction::Pop:
        learnerOutput.pop_back();
        learnerStack += last.symbol;
        break;
    case PracticeAction::Discard: learnerStack += last.symbol; break;
    }
    PracticeFeedback feedback;
    feedback.changed = true;
    feedback.note = u"撤销 " + actionName(last.action) + u" " + readableAlone(last.symbol);
    feedback.announcement = feedback.note + u"，" + stateWords();
    return feedback;
}

PracticeFeedback Practice::next()
{
    if (!refused.empty() || finished())
        return refuse(refused.empty() ? summary().front() : refused);
    // Below what both the learner and the method left in place, the two
    // stacks are the one the step began with: only the rest is compared.
    const Change wanted = change(index);
    const std::size_t wantedSize = wanted.kept + (wanted.pushed ? 1 : 0);
    const std::size_t same = std::min(lowestStack, wanted.kept);
    methodStack.resize(wanted.kept);
    if (wanted.pushed)
        methodStack += wanted.pushed;
    const bool stackRight = learnerStack.size() == wantedSize && std::u16string_view(learnerStack).substr(same) ==
                                                                     std::u16string_view(methodStack).substr(same);
    // Output written before this step can't have changed, as undo() takes back only this step's
    // actions, so the part from outputAtStart on decides.
    const bool outputRight = std::u16string_view(learnerOutput).substr(outputAtStart) == wanted.appended;

    const bool atEnd = index == practisedText.size();
    const char16_t ch = atEnd ? char16_t{0} : practisedText[index];
    // This view points into learnerOutput, and the diagnosis reads the learner's stack too, so
    // both must be used before the correction below changes them.
    const std::u16string_view appended = std::u16string_view(learnerOutput).substr(outputAtStart);
    diagnosed = diagnoseStep(practised, programNow, textbookNow, statesAgree, ch, learnerStack, appended);
    // The comparison with the trace has the last word on right and wrong. The chances stay, as a
    // right step at a chance counts against holding the mistake.
    if (stackRight && outputRight)
        diagnosed.made = 0;
    // Stands after the diagnosis, which needs the agreement before this step, and ahead of step()
    // and finish(), which move the states the attempts start from.
    if (statesAgree) {
        // The two agree on as long as each step gives the same.
        const auto ours = programNow.attempt<method_variants::AsTaught>(ch);
        const auto theirs = textbookNow.attempt<method_variants::AsTaught>(ch);
        statesAgree = !ours.first.empty() && ours == theirs;
    }
    if (atEnd) {
        programNow.finish();
        textbookNow.finish();
    } else {
        programNow.step(ch);
        textbookNow.step(ch);
    }

    PracticeFeedback feedback;
    feedback.changed = true;
    const std::size_t graded = step();
    if (stackRight && outputRight) {
        ++right;
        feedback.note = u"对";
    } else {
        // Worded now, because the lines below overwrite the learner's state.
        const std::u16string ownState = u"（你的：" + stateWords() + u"）";
        // Say the step began with "#+*", the method left "#+-" and the learner "#-" after popping
        // to "#". Then same is min(1, 2) = 1: the stack is cut to "#" and "+-" is appended. The
        // resize never lengthens the stack, as same is at most lowestStack.
        learnerStack.resize(same);
        learnerStack += std::u16string_view(methodStack).substr(same);
        learnerOutput.resize(outputAtStart);
        learnerOutput += wanted.appended;
        const StepRow row = methodRow();
        wrong.push_back({graded, row.read, row.action, methodsDiffer(index), diagnosed.made});
        feedback.note = u"不对";
        if (diagnosed.made != 0)
            feedback.note += u"（" + namedMistakesNames(diagnosed.made, practised) + u"）";
        feedback.note += u"：" + row.action + u"；栈应为 " + row.stack + u"，输出应为 " + outputCell(learnerOutput);
        if ((diagnosed.made & ownStateShown) != 0)
            feedback.note += ownState;
        if (wrong.back().methodsDiffer)
            feedback.note += methodsPartHere;
    }
    // Clearing the actions keeps undo() out of the graded step, and the two marks now describe the
    // start of the next one. The index rises before prompt() is called, so the announcement ends
    // with the next step's question, or with the result after the last.
    ++index;
    actions.clear();
    outputAtStart = learnerOutput.size();
    lowestStack = learnerStack.size();
    feedback.announcement = stepNumber(graded) + feedback.note + u"。" + prompt();
    return feedback;
}

std::vector<std::u16string> Practice::summary() const
{
    // The result line is there even with no wrong step, so prompt(), act() and next() can take
    // front() as the short form.
    std::vector<std::u16string> lines{u"练习完成：对 " + decimal(static_cast<std::int64_t>(right)) + u" / " +
                                      decimal(static_cast<std::int64_t>(steps)) + u" 步"};
    for (const PracticeMistake &m : wrong)
        lines.push_back(stepNumber(m.step) + u"，读入 " + m.read + u"：" + m.rule +
                        (m.methodsDiffer ? std::u16string(methodsPartHere) : std::u16string()));
    return lines;
}
