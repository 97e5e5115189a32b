// The diagnosis as simulated learners meet it: learners who hold one named
// mistake and slip now and then, and learners who only slip, each doing
// made-up problems by one method. A holder is told that mistake, and no
// other, by its third chance; a learner who only slips is told of none.

#include "engine/method_state.h"
#include "engine/method_variants.h"
#include "tests/engine/test_support.h"
#include "words/practice/misconceptions.h"
#include "words/practice/practice.h"
#include "words/practice/practice_problems.h"
#include "words/practice/practice_session.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using StepResult = std::pair<std::u16string, std::u16string>;

// A text of 5-15 characters that both methods practise.
std::u16string madeUpText(std::mt19937 &random)
{
    // Draws texts until one passes. Three to six operands with the operators between them take 5
    // to 11 characters, and each pair of parentheses adds two, so six operands pass with two pairs
    // (15) and are thrown away with three (17). The distribution's algorithm is left to the
    // standard library, so a seed may give other texts on another one.
    for (;;) {
        std::u16string text;
        const int operands = std::uniform_int_distribution<int>(3, 6)(random);
        int open = 0;
        for (int i = 0; i < operands; ++i) {
            // Nothing is opened before the last operand, so a pair opened here has an operator
            // after its first operand, though it may close before it, as in (a)+b.
            if (i + 1 < operands && random() % 4 == 0) {
                text += u'(';
                ++open;
            }
            text += static_cast<char16_t>(u'a' + i);
            if (open > 0 && random() % 3 == 0) {
                text += u')';
                --open;
            }
            if (i + 1 < operands)
                text += u"+-*/"[random() % 4];
        }
        // Closes whatever is still open, so the parentheses balance by construction.
        text.append(static_cast<std::size_t>(open), u')');
        if (text.size() < 5 || text.size() > 15)
            continue;
        if (Practice(text, PracticeMethod::Textbook).refusal().empty() &&
            Practice(text, PracticeMethod::Program).refusal().empty())
            return text;
    }
}

// What a learner who holds the mistake does at the step, from the method's
// own state: the mistake's step where it has a chance, else the method's.
StepResult intended(std::optional<NamedMistake> held, PracticeMethod method, std::u16string_view text,
                    std::size_t index)
{
    using namespace method_variants;
    // A text of n characters has n + 1 steps; the one at index n is the end of the text, marked by
    // 0.
    const char16_t ch = index < text.size() ? text[index] : char16_t{0};
    // Rebuilds the method's correct state before the character and lets the policy take one step
    // from it. Since the state depends on the text and the index alone, a wrong step made earlier
    // never carries over into this one. The result is the stack after the step and what the step
    // appends to the output.
    const auto run = [&]<class Policy>() -> StepResult {
        if (method == PracticeMethod::Program)
            return ProgramState::after(text, index).attempt<Policy>(ch);
        return TextbookState::after(text, index).attempt<Policy>(ch);
    };
    const StepResult taught = run.operator()<AsTaught>();
    if (!held)
        return taught;
    StepResult mistaken;
    switch (*held) {
    case NamedMistake::EqualStays: mistaken = run.operator()<EqualStays>(); break;
    case NamedMistake::PopsOne: mistaken = run.operator()<PopsOne>(); break;
    case NamedMistake::IgnoresPriority: mistaken = run.operator()<IgnoresPriority>(); break;
    case NamedMistake::EndReversed: mistaken = run.operator()<EndReversed>(); break;
    case NamedMistake::OperandPushed: mistaken = run.operator()<OperandPushed>(); break;
    case NamedMistake::CloseParenPushed: mistaken = run.operator()<CloseParenPushed>(); break;
    case NamedMistake::OpenParenKept: mistaken = run.operator()<OpenParenKept>(); break;
    case NamedMistake::OtherMethod: {
        const ProgramState ours = ProgramState::after(text, index);
        const TextbookState theirs = TextbookState::after(text, index);
        // The other method's step can be taken only from a state the two share: equal outputs, and
        // this program's stack equal to the textbook's with one more # beneath it. Once they have
        // parted, mistaken stays empty and the step falls back to the method's own.
        if (ours.stack() == u"#" + std::u16string(theirs.stack()) && ours.output() == theirs.output())
            mistaken = method == PracticeMethod::Program ? theirs.attempt<AsTaught>(ch) : ours.attempt<AsTaught>(ch);
        break;
    }
    default: break;
    }
    // An empty stack in the result stands for no chance at this step, which is also what a mistake
    // without a case above gives.
    return mistaken.first.empty() ? taught : mistaken;
}

// The actions that take the stack before to the one wanted and append what
// is wanted; none where the four actions cannot.
std::optional<std::vector<PracticeAction>> actionsFor(std::u16string_view before, const StepResult &wanted, char16_t ch)
{
    const std::u16string_view stack = wanted.first;
    const std::u16string_view appended = wanted.second;
    // The common bottom part of both stacks is left alone; what lies above it has to go. With #+*
    // before, #- wanted, *+ to append and - read, kept is 1 and the result is Pop, Pop, Push.
    std::size_t kept = 0;
    while (kept < before.size() && kept < stack.size() && before[kept] == stack[kept])
        ++kept;
    std::vector<PracticeAction> actions;
    std::size_t written = 0;
    // With nothing to push, the character read may have to be written before any entry is popped.
    // The list reaches the wanted result, not necessarily by the taught route: from #- to #- with
    // - appended and - read, it is a single Output instead of a Pop and a Push.
    if (ch != 0 && written < appended.size() && appended[written] == ch && stack.size() <= kept) {
        actions.push_back(PracticeAction::Output);
        ++written;
    }
    // Entries leave from the top, and each must be the next character wanted in the output, or a (
    // that is dropped. For a ) read on #(+ with # wanted and + to append, this gives Pop and
    // Discard.
    for (std::size_t at = before.size(); at > kept; --at) {
        const char16_t top = before[at - 1];
        if (written < appended.size() && appended[written] == top) {
            actions.push_back(PracticeAction::Pop);
            ++written;
        } else if (top == u'(') {
            actions.push_back(PracticeAction::Discard);
        } else {
            // An operator cannot leave the stack unwritten or out of turn: with #+* before, an end
            // step that wants +* appended gives none, because * is on top.
            return std::nullopt;
        }
    }
    if (ch != 0 && written < appended.size() && appended[written] == ch) {
        actions.push_back(PracticeAction::Output);
        ++written;
    }
    if (written != appended.size())
        return std::nullopt;
    // One step can push just the character read, so the wanted stack may be one entry longer than
    // the kept part at most. At the end of the text ch is 0, and a stack that would need a push
    // gives none.
    if (stack.size() > kept) {
        if (stack.size() != kept + 1 || stack[kept] != ch)
            return std::nullopt;
        actions.push_back(PracticeAction::Push);
    }
    return actions;
}

// One action added, left out or swapped with another.
void slip(std::vector<PracticeAction> &actions, std::mt19937 &random)
{
    const auto any = [&] { return static_cast<PracticeAction>(random() % 4); };
    // An empty list can only gain an action; this also keeps the remainders below from dividing by
    // zero. A swap may draw the action already there and change nothing.
    const unsigned kind = actions.empty() ? 0 : random() % 3;
    if (kind == 0)
        actions.insert(actions.begin() + static_cast<long>(random() % (actions.size() + 1)), any());
    else if (kind == 1)
        actions.erase(actions.begin() + static_cast<long>(random() % actions.size()));
    else
        actions[random() % actions.size()] = any();
}

// Without a held mistake the learner intends the method's own step each time and goes wrong by
// slips alone.
struct Learner {
    std::optional<NamedMistake> held;
    PracticeMethod method;
};

// Does one problem, recording each step in the tally.
void practise(const Learner &learner, std::u16string_view text, MisconceptionTally &tally, std::mt19937 &random,
              const std::function<void()> &afterStep)
{
    Practice practice(text, learner.method);
    while (!practice.finished()) {
        // step() counts from 1 and the text from 0. The index is taken before next(), which moves
        // the practice on.
        const std::size_t index = practice.step() - 1;
        const char16_t ch = index < text.size() ? text[index] : char16_t{0};
        const StepResult wanted = intended(learner.held, learner.method, text, index);
        // Tries the intended step, then the method's own, and does nothing where neither can be
        // reached from the stack shown. Both lists are worked out at each step, since value_or
        // evaluates its argument either way; neither draws from random, so the sequence of a seed
        // is not disturbed.
        std::vector<PracticeAction> actions =
            actionsFor(practice.stack(), wanted, ch)
                .value_or(actionsFor(practice.stack(), intended(std::nullopt, learner.method, text, index), ch)
                              .value_or(std::vector<PracticeAction>{}));
        // One step in ten slips, also in a learner who holds a mistake.
        if (random() % 10 == 0)
            slip(actions, random);
        for (const PracticeAction action : actions)
            practice.act(action);
        practice.next();
        // The diagnosis belongs to the step that next() has just closed, so it is read after that
        // call and recorded before afterStep looks at the tally.
        const StepDiagnosis d = practice.lastDiagnosis();
        tally.record(d.chances, d.made);
        afterStep();
    }
}

// The share told rightly is measured against runs. The test of learners who only slip counts all
// its seeds here, and rightly is then the number told of nothing.
struct Told {
    int runs = 0; // those that gave the mistake three chances
    int rightly = 0;
};

// The mistake held, and no other; a learner who takes the other method's
// steps also makes the mistake of the method practised that the other's
// step equals (同级不弹出 on the textbook's, 不看优先级 on this program's),
// and is told it too.
bool toldAlone(const MisconceptionTally &tally, NamedMistake mistake, PracticeMethod method)
{
    std::vector<NamedMistake> held = tally.heldMistakes();
    if (mistake == NamedMistake::OtherMethod) {
        const NamedMistake alike =
            method == PracticeMethod::Textbook ? NamedMistake::EqualStays : NamedMistake::IgnoresPriority;
        // The mistake that looks alike is allowed, not required: on the textbook's method,
        // OtherMethod passes alone or together with EqualStays, while EqualStays by itself fails
        // the comparison below.
        std::erase(held, alike);
    }
    return held == std::vector<NamedMistake>{mistake};
}

} // namespace

TEST(SimulatedLearners, AHolderIsToldTheMistakeAloneByItsThirdChance)
{
    // The methods listed are those on which the mistake is tried. EqualStays is a mistake on the
    // textbook's alone: this program itself turns a-b+c into abc+-, keeping the - under the +.
    const std::vector<std::pair<NamedMistake, std::vector<PracticeMethod>>> mistakes = {
        {NamedMistake::EqualStays, {PracticeMethod::Textbook}},
        {NamedMistake::PopsOne, {PracticeMethod::Program}},
        {NamedMistake::IgnoresPriority, {PracticeMethod::Textbook, PracticeMethod::Program}},
        {NamedMistake::OtherMethod, {PracticeMethod::Textbook, PracticeMethod::Program}},
        {NamedMistake::OperandPushed, {PracticeMethod::Textbook, PracticeMethod::Program}},
        {NamedMistake::CloseParenPushed, {PracticeMethod::Textbook, PracticeMethod::Program}},
        {NamedMistake::OpenParenKept, {PracticeMethod::Textbook, PracticeMethod::Program}},
    };
    for (const auto &held : mistakes) {
        const NamedMistake mistake = held.first; // a plain name, which the lambda below can capture
        for (const PracticeMethod method : held.second) {
            Told told;
            // Each seed starts a fresh generator and an empty tally, so a run can be repeated
            // alone and owes nothing to the one before.
            for (std::uint32_t seed = 1; seed <= 200; ++seed) {
                std::mt19937 random(seed);
                MisconceptionTally tally;
                bool decided = false, rightly = false;
                for (int problem = 0; problem < 40 && !decided; ++problem) {
                    practise({mistake, method}, madeUpText(random), tally, random, [&] {
                        // The verdict is taken once, right after the step that brings the third
                        // chance. practise still finishes its problem and calls this again, so
                        // without the check of decided a later step would overwrite the verdict.
                        if (!decided && tally.chances(mistake) >= 3) {
                            decided = true;
                            rightly = toldAlone(tally, mistake, method);
                        }
                    });
                }
                // Forty problems without three chances say nothing about the diagnosis, so the run
                // counts neither for nor against it.
                if (!decided)
                    continue;
                ++told.runs;
                told.rightly += rightly ? 1 : 0;
            }
            std::printf("%s by %s: told alone by its third chance in %d / %d runs that gave it three\n",
                        toUtf8(namedMistakeName(mistake, method)).c_str(),
                        method == PracticeMethod::Textbook ? "the textbook's method" : "this program's method",
                        told.rightly, told.runs);
            // The share is compared in whole numbers: with 200 runs, at least 190 must be right.
            EXPECT_GE(told.rightly * 100, told.runs * 95);
        }
    }
}

TEST(SimulatedLearners, ALearnerWhoOnlySlipsIsToldOfNoMisconception)
{
    for (const PracticeMethod method : {PracticeMethod::Textbook, PracticeMethod::Program}) {
        Told told;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            std::mt19937 random(seed);
            MisconceptionTally tally;
            for (int problem = 0; problem < 5; ++problem)
                practise({std::nullopt, method}, madeUpText(random), tally, random, [] {});
            ++told.runs;
            // The tally is looked at once, after the fifth problem, not after each step as for the
            // holders.
            told.rightly += tally.heldMistakes().empty() ? 1 : 0;
        }
        std::printf("slips only, %s: no misconception after five problems in %d / %d runs\n",
                    method == PracticeMethod::Textbook ? "the textbook's method" : "this program's method",
                    told.rightly, told.runs);
        EXPECT_GE(told.rightly * 100, told.runs * 95);
    }
}

TEST(SimulatedLearners, EveryTargetedProblemGivesItsMistakeItsChances)
{
    const std::vector<std::pair<NamedMistake, PracticeMethod>> targets = {
        {NamedMistake::EqualStays, PracticeMethod::Textbook},
        {NamedMistake::PopsOne, PracticeMethod::Program},
        {NamedMistake::IgnoresPriority, PracticeMethod::Textbook},
        {NamedMistake::IgnoresPriority, PracticeMethod::Program},
        {NamedMistake::OperandPushed, PracticeMethod::Textbook},
        {NamedMistake::CloseParenPushed, PracticeMethod::Textbook},
        {NamedMistake::CloseParenPushed, PracticeMethod::Program},
        {NamedMistake::OpenParenKept, PracticeMethod::Program},
    };
    ProblemSource problems(7);
    for (const auto &[mistake, method] : targets) {
        for (int problem = 0; problem < 20; ++problem) {
            const std::u16string text = targetedProblem(problems, mistake, method);
            const std::vector<std::size_t> at = mistakeChances(text, method, mistake);
            EXPECT_GE(at.size(), 2u) << toUtf8(namedMistakeName(mistake, method)) << " " << toUtf8(text);
            // front() on an empty vector is undefined, and the EXPECT above would let the test run
            // on.
            ASSERT_FALSE(at.empty());
            // The first chance has to come in the first half of the steps, the end step included:
            // nine characters make ten steps, so front() may be 4 at most.
            EXPECT_LT(2 * at.front(), text.size() + 1) << toUtf8(text);
            EXPECT_TRUE(text.size() >= 5 && text.size() <= 25) << toUtf8(text);
            EXPECT_TRUE(Practice(text, PracticeMethod::Textbook).refusal().empty() &&
                        Practice(text, PracticeMethod::Program).refusal().empty())
                << toUtf8(text);
        }
    }
}

namespace {

// One problem done in the session by a learner who holds the mistake or
// not, without slips; the last shown.
PracticeShown practiseInSession(PracticeSession &session, const std::u16string &text, std::optional<NamedMistake> held)
{
    // The result of start is what comes back if no step follows. The method is asked of the
    // session, so the caller has to choose it beforehand.
    PracticeShown shown = session.start(text);
    const PracticeMethod method = session.method();
    while (session.practice() && !session.practice()->finished()) {
        const std::size_t index = session.practice()->step() - 1;
        const char16_t ch = index < text.size() ? text[index] : char16_t{0};
        // Unlike practise, this has no second try with the method's own step: where the intended
        // one cannot be reached, next() is called with no action taken.
        const auto actions = actionsFor(session.practice()->stack(), intended(held, method, text, index), ch);
        for (const PracticeAction action : actions.value_or(std::vector<PracticeAction>{}))
            session.act(action);
        shown = session.next();
    }
    return shown;
}

} // namespace

TEST(SimulatedLearners, AHolderWhoStopsMakingTheMistakeIsToldMasteredAfterThreeTargetedProblems)
{
    PracticeSession session(3);
    session.choose(PracticeMethod::Textbook);
    // The first - meets no operator, while the +, - and + after it each meet one of equal
    // priority: three chances, all missed, which is the 3 / 3 in the note.
    PracticeShown shown = practiseInSession(session, u"a-b+c-d+e", NamedMistake::EqualStays);
    EXPECT_NE(shown.note.find(u"可能的误解：同级不弹出（3 / 3 次）"), std::u16string::npos) << toUtf8(shown.note);
    // Targeted, still made: the grade shows the learner's own state.
    const std::optional<std::u16string> first = session.targetedProblem();
    ASSERT_TRUE(first);
    // Started here just to read the target before a step is made; practiseInSession starts the
    // same text again, and the target has to outlast that.
    session.start(*first);
    ASSERT_EQ(session.targeting(), NamedMistake::EqualStays);
    shown = practiseInSession(session, *first, NamedMistake::EqualStays);
    EXPECT_EQ(session.targeting(), NamedMistake::EqualStays);
    // Three right in a row: mastered, heard, and counted again from nothing.
    for (int problem = 0; problem < 3; ++problem)
        shown = practiseInSession(session, session.newProblem(), std::nullopt);
    // shown is from the last step of the third problem, so mastery must be announced there, in the
    // note as well as to a screen reader.
    EXPECT_NE(shown.note.find(u"已掌握：同级不弹出"), std::u16string::npos) << toUtf8(shown.note);
    EXPECT_NE(shown.announcement.find(u"已掌握：同级不弹出"), std::u16string::npos);
    EXPECT_FALSE(session.targeting());
    EXPECT_FALSE(session.misconceptions().held(NamedMistake::EqualStays));
}

TEST(SimulatedLearners, ATargetedStepMadeWrongShowsTheLearnersOwnState)
{
    PracticeSession session(3);
    session.choose(PracticeMethod::Textbook);
    practiseInSession(session, u"a-b+c-d+e", NamedMistake::EqualStays);
    const std::optional<std::u16string> text = session.targetedProblem();
    ASSERT_TRUE(text);
    session.start(*text);
    bool shownOwn = false;
    // The steps are made here and not through practiseInSession, which returns the last one shown;
    // the note wanted comes in the middle of the problem.
    while (!session.practice()->finished()) {
        const std::size_t index = session.practice()->step() - 1;
        const char16_t ch = index < text->size() ? (*text)[index] : char16_t{0};
        const auto actions = actionsFor(session.practice()->stack(),
                                        intended(NamedMistake::EqualStays, session.method(), *text, index), ch);
        for (const PracticeAction action : actions.value_or(std::vector<PracticeAction>{}))
            session.act(action);
        const PracticeShown shown = session.next();
        // Steps where the mistake has no chance are made rightly and pass by. One step graded as
        // this mistake with the learner's own stack in the note is enough, and a problem without
        // such a step fails the check at the end.
        if (shown.note.starts_with(u"不对（同级不弹出）："))
            shownOwn = shownOwn || shown.note.find(u"（你的：栈 ") != std::u16string::npos;
    }
    EXPECT_TRUE(shownOwn);
}
