/*
 * Runs a practice from keys to screen: practiceKey names what a key asks, answer passes it on to
 * the practice under way, and show turns the feedback into a PracticeShown, kept as lastShown.
 * start must come before act, undo and next, since they use current directly. Graded steps feed
 * the shared tally of misconceptions and the growth of new problems. A targeted mistake lives
 * across several practices: targetedProblem sets it, start recognises its text, and
 * targetedPracticeDone decides when it ends.
 */
#include "words/practice/practice_session.h"

#include "words/captions.h"
#include "words/explain/step_table.h"
#include "words/u16text.h"

#include <utility>

namespace {

constexpr std::u16string_view mastered = u"已掌握：";
constexpr std::u16string_view otherWay = u"换个办法：先看一遍逐步演示（Z），再练";
// Counted in whole targeted practices, not steps. Mastery is tested first, so a tenth practice
// that is also the third right in a row counts as mastered.
constexpr std::size_t inARowToMaster = 3;
constexpr std::size_t targetedBeforeOtherWay = 10;

// The method where the mistake applies: 同级不弹出 is the textbook's,
// 只弹一个 this program's; every other, the one chosen.
PracticeMethod methodFor(NamedMistake mistake, PracticeMethod chosen)
{
    if (mistake == NamedMistake::EqualStays)
        return PracticeMethod::Textbook;
    if (mistake == NamedMistake::PopsOne)
        return PracticeMethod::Program;
    return chosen;
}

// The first misconception held that a problem can show twice: the other
// method's step is told only where the two methods first part, once a
// problem.
std::optional<NamedMistake> firstTargetable(const MisconceptionTally &tally)
{
    // Where OtherMethod is the only mistake held, there is nothing to target and the caller gets
    // none.
    for (const NamedMistake m : tally.heldMistakes())
        if (m != NamedMistake::OtherMethod)
            return m;
    return std::nullopt;
}

constexpr std::u16string_view readBackHint = u"按 D 读回刚得到的后缀式";

} // namespace

PracticeKey practiceKey(char16_t key, bool control)
{
    const char16_t asked = keys::upper(key);
    // With Control held only undo is taken; other letters give None, so that such a combination
    // never acts as the plain letter.
    if (control)
        return asked == keys::controlUndo ? PracticeKey::Undo : PracticeKey::None;
    constexpr std::pair<char16_t, PracticeKey> letters[] = {
        {keys::output, PracticeKey::Output},
        {keys::push, PracticeKey::Push},
        {keys::pop, PracticeKey::Pop},
        {keys::discard, PracticeKey::Discard},
        {keys::newProblem, PracticeKey::NewProblem},
        {keys::textbook, PracticeKey::Textbook},
        {keys::program, PracticeKey::Program},
        {keys::walk, PracticeKey::Walk},
        {keys::practise, PracticeKey::Practise},
        {keys::readBack, PracticeKey::ReadBack},
        {keys::result, PracticeKey::Result},
        {keys::undo, PracticeKey::Undo},
    };
    for (const auto &[letter, practiced] : letters)
        if (asked == letter)
            return practiced;
    return PracticeKey::None;
}

PracticeKey practiceActionKey(char16_t key, bool control)
{
    const PracticeKey asked = practiceKey(key, control);
    return asked == PracticeKey::Walk || asked == PracticeKey::Practise ? PracticeKey::None : asked;
}

PracticeControl practiceFocusAfter(const PracticeShown &shown, PracticeControl on)
{
    const bool reading = on == PracticeControl::ReadPush || on == PracticeControl::ReadingEntry;
    if (on != PracticeControl::ConversionAction && !reading)
        return PracticeControl::Other;
    // Tested before the mode, because after the last step neither group of actions is left to take
    // the focus.
    if (!shown.acting)
        return PracticeControl::NewProblem;
    if (shown.reading &&
        (on == PracticeControl::ConversionAction || (on == PracticeControl::ReadingEntry && !shown.entryKept)))
        return PracticeControl::ReadPush;
    if (!shown.reading && reading)
        return PracticeControl::ConversionAction;
    // The control still shows and stays useful, such as 出栈 while converting or the box with a
    // refused entry.
    return PracticeControl::Other;
}

PracticeSession::PracticeSession(std::uint32_t seed) : problems(seed) {}

PracticeShown PracticeSession::start(std::u16string_view text)
{
    // Steps done right count towards harder problems once, whatever comes
    // after them.
    if (text != practisedText)
        finishedBy.reset();
    // The targeted problem, started again or converted as typed, stays
    // targeted; any other text ends it.
    if (target && targetedText == text)
        chosen = methodFor(*target, chosen);
    else
        endTargeting();
    // These two count within one practice, while rightInARow and targetedDone run on from one
    // targeted practice to the next. The outcome is cleared so that it shows only with the
    // practice that decided it.
    targetChances = targetMade = 0;
    targetOutcome.clear();
    practisedText = text;
    current.emplace(practisedText, chosen);
    if (target)
        current->showOwnStateFor(mistakeBit(*target));
    // rightRecorded belongs to the practice just replaced. Left at 12, say, a first right step in
    // the new one would make recordRightSteps work out 1 - 12, which wraps round to a huge
    // unsigned number.
    readFrom.reset();
    rightRecorded = 0;
    if (readsBack)
        return startReading();
    // What the first step asks stands in the learner's column; the note
    // says only why a text is not practised.
    PracticeFeedback opening;
    opening.note = current->refusal();
    opening.announcement = std::u16string(captions::practice) + u"，" + std::u16string(practiceMethodName(chosen)) +
                           u"。" + current->prompt();
    return show(opening);
}

PracticeShown PracticeSession::choose(PracticeMethod method)
{
    // Must come before start: with the target still set and the same text, start would let
    // methodFor override the choice, as EqualStays would turn Program back into Textbook.
    endTargeting();
    chosen = method;
    readsBack = false;
    readBackNow.reset();
    return start(practisedText);
}

void PracticeSession::recordRightSteps(std::size_t right)
{
    // `right` is a running total, and only what is new since the last call is passed on: totals of
    // 3 and then 5 add 3 and then 2. It must not be below rightRecorded.
    problems.recordRightSteps(right - rightRecorded);
    rightRecorded = right;
}

PracticeShown PracticeSession::act(PracticeAction action)
{
    return show(current->act(action));
}

PracticeShown PracticeSession::undo()
{
    return show(current->undo());
}

PracticeShown PracticeSession::next()
{
    const PracticeFeedback feedback = current->next();
    // Only a graded step changes the tally. This and the end of a targeted practice come before
    // show, whose closing note reads both the tally and targetOutcome.
    if (feedback.changed) {
        const StepDiagnosis d = current->lastDiagnosis();
        tally->record(d.chances, d.made);
        if (target) {
            // A step adds at most one to each count. One that offered the targeted mistake and was
            // done right adds 1 to the chances and 0 to the made.
            targetChances += (d.chances & mistakeBit(*target)) != 0 ? 1 : 0;
            targetMade += (d.made & mistakeBit(*target)) != 0 ? 1 : 0;
            if (current->finished())
                targetedPracticeDone();
        }
    }
    if (current->finished())
        finishedBy = chosen;
    PracticeShown shown = show(feedback);
    recordRightSteps(current->rightSteps());
    return shown;
}

std::optional<PracticeShown> PracticeSession::answer(PracticeKey key)
{
    // The method keys come first because they also lead out of reading back, where the test
    // further down would drop them.
    if (key == PracticeKey::Textbook || key == PracticeKey::Program)
        return choose(key == PracticeKey::Textbook ? PracticeMethod::Textbook : PracticeMethod::Program);
    if (!current)
        return std::nullopt;
    if (key == PracticeKey::ReadBack)
        return readBack();
    // Reading back, only 入栈 of the conversion's actions is taken; the
    // rest do nothing.
    if (readsBack) {
        if (key != PracticeKey::Push || !readBackNow || readBackNow->finished())
            return std::nullopt;
        return graded(readBackNow->push());
    }
    switch (key) {
    case PracticeKey::Output: return act(PracticeAction::Output);
    case PracticeKey::Push: return act(PracticeAction::Push);
    case PracticeKey::Pop: return act(PracticeAction::Pop);
    case PracticeKey::Discard: return act(PracticeAction::Discard);
    case PracticeKey::Undo: return undo();
    case PracticeKey::Next: return next();
    default: return std::nullopt;
    }
}

std::u16string PracticeSession::newProblem()
{
    if (target && !readsBack) {
        // The leading :: calls the free function, as the member of the same name would hide it.
        // The text is kept so that start can tell this problem from any other and stay targeted.
        targetedText = ::targetedProblem(problems, *target, methodFor(*target, chosen));
        return *targetedText;
    }
    return readsBack ? problems.nextToReadBack() : problems.next();
}

std::optional<std::u16string> PracticeSession::targetedProblem()
{
    const std::optional<NamedMistake> held = firstTargetable(*tally);
    if (!held)
        return std::nullopt;
    // Asking again for the same mistake keeps the run: after two right in a row, one more still
    // masters it. Only a different mistake, or none before, starts the counts at zero.
    if (target != held) {
        rightInARow = targetedDone = 0;
        target = held;
    }
    readsBack = false;
    readBackNow.reset();
    // The problem is made for the method where the mistake applies, but chosen does not change
    // until start runs on this text.
    targetedText = ::targetedProblem(problems, *target, methodFor(*target, chosen));
    return *targetedText;
}

void PracticeSession::endTargeting()
{
    // targetOutcome is left alone, since show has yet to put it in the note when targeting ends by
    // a verdict.
    target.reset();
    targetedText.reset();
    rightInARow = targetedDone = 0;
}

void PracticeSession::targetedPracticeDone()
{
    ++targetedDone;
    // A practice that gave no chance of the mistake proves nothing and breaks the run. With a run
    // of 2, chances 2 and made 0 give 3; chances 2 and made 1, or chances 0, give 0.
    rightInARow = targetChances > 0 && targetMade == 0 ? rightInARow + 1 : 0;
    if (rightInARow >= inARowToMaster) {
        // The name and the restart both need the target, so endTargeting comes last.
        targetOutcome = std::u16string(mastered) + namedMistakeName(*target, chosen);
        tally->restart(*target);
        endTargeting();
    } else if (targetedDone >= targetedBeforeOtherWay) {
        targetOutcome = otherWay;
        endTargeting();
    }
}

std::u16string PracticeSession::summaryNote(const std::u16string &grade, const std::vector<std::u16string> &summary,
                                            std::size_t whole)
{
    // The summary must have at least one line. With four lines and `whole` 2, the first two are
    // joined by ；and the note ends with 另有 2 步不对.
    std::u16string note = (grade.empty() ? u"" : grade + u"\n") + summary.front();
    for (std::size_t i = 1; i < summary.size() && i < whole; ++i)
        note += u"；" + summary[i];
    if (summary.size() > whole)
        note += u"；另有 " + decimal(static_cast<std::int64_t>(summary.size() - whole)) + u" 步不对";
    return note;
}

std::u16string PracticeSession::summaryHeard(std::size_t step, const std::u16string &grade,
                                             const std::vector<std::u16string> &summary)
{
    return stepNumber(step) + grade + u"。" + joined(summary, u"。");
}

PracticeShown PracticeSession::show(const PracticeFeedback &feedback)
{
    const Practice &p = *current;
    PracticeShown s;
    s.method = chosen;
    s.heading = std::u16string(captions::practice) + u"：" + std::u16string(practiceMethodName(chosen));
    s.position = p.refusal().empty() ? p.position() : std::u16string(captions::practice);
    s.acting = p.refusal().empty() && !p.finished();
    s.learnerShown = s.acting;
    if (p.refusal().empty()) {
        s.text = p.text();
        s.learner.row.action = p.finished() ? std::u16string() : p.prompt();
        s.learner.stack = walkStackOf(lastCharacters(p.stack()));
        s.learner.output = walkOutputLine(lastCharacters(p.output()));
    } else {
        // A refused text has no step to mark, so it is drawn from its first character, and the
        // learner's column stays empty.
        s.text = walkTextAround(practisedText, 0, walkContext);
    }
    s.note = feedback.note;
    s.announcement = feedback.announcement;
    if (p.finished()) {
        // Both columns come from a fresh walk over the text, not from the learner's own stack and
        // output.
        const StepWalk walk(practisedText);
        s.ending = walk.step(walk.conversionStepCount());
        // The last step's grade, just given, above the count and the first
        // wrong step.
        const std::vector<std::u16string> summary = p.summary();
        // Shown again without a new grade, the finished practice keeps its summary but drops the
        // grade line, and the announcement stays the feedback's own, so the summary is not read
        // out twice.
        s.note = summaryNote(feedback.changed ? feedback.note : u"", summary, 2);
        if (feedback.changed)
            s.announcement = summaryHeard(p.stepCount(), feedback.note, summary);
        // What the learner seems to believe, after what was wrong.
        const std::u16string believed = tally->summary(!p.mistakes().empty(), chosen);
        if (!believed.empty()) {
            s.note += u"。" + believed;
            if (feedback.changed)
                s.announcement += u"。" + believed;
        }
        std::vector<std::u16string> ending;
        // Set only when this practice brought mastery or the tenth try; otherwise the line is left
        // out.
        if (!targetOutcome.empty())
            ending.push_back(targetOutcome);
        if (!readingRefusal())
            ending.emplace_back(readBackHint);
        for (const std::u16string &line : ending) {
            s.note += u"。" + line;
            if (feedback.changed)
                s.announcement += u"。" + line;
        }
    }
    lastShown = s;
    return s;
}
