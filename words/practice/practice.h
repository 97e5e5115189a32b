#pragma once

// A conversion done by the learner, one step at a time, and graded: for
// step k of n (one per character read, then the end) the learner builds the
// method's operator stack and output with four actions, then says the step
// is done; the state is compared with the method's trace after that step.
// A wrong step is explained in the step table's own words and set right,
// so that the next step starts from the method's own state. Every action,
// undo and grade costs what the step's own change costs, at 32,767
// characters as at ten. The practice knows no keys and no time: each window
// routes its buttons and keys here and draws what it is given.

#include "engine/method_state.h"
#include "engine/textbook.h"
#include "engine/trace.h"
#include "words/practice/named_mistake.h"
#include "words/walk/reading_walk.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class PracticeMethod : std::uint8_t { Textbook, Program };

// What a refusal to practise a text begins with.
inline constexpr std::u16string_view practiceRefusal = u"不能练习：";

// The learner's actions, as the step tables name them: 输出 the character
// read, 入栈 the character read, 出栈 the top to the output, 弃去 the top
// "(".
enum class PracticeAction : std::uint8_t { Output, Push, Pop, Discard };

// What the window says after an action, an undo or a grade: the note under
// the columns and what a screen reader hears. A refused action changes
// nothing and says why.
struct PracticeFeedback {
    bool changed = false;
    std::u16string note;
    std::u16string announcement;
};

struct PracticeMistake {
    std::size_t step = 0;       // from 1
    std::u16string read;        // the 读入 cell
    std::u16string rule;        // the 动作 cell: what the method does here
    bool methodsDiffer = false; // this program and the textbook do different things here
    MistakeSet named = 0;       // the named mistakes the learner's step equals
};

class Practice {
public:
    Practice(std::u16string_view text, PracticeMethod method);

    // practiceRefusal and why; empty where the text can be practised.
    const std::u16string &refusal() const { return refused; }
    // The method's postfix form of the text, where the text can be practised.
    const std::u16string &form() const;
    PracticeMethod method() const { return practised; }

    std::size_t stepCount() const { return steps; }
    // The step being done, from 1; stepCount() + 1 once every step is graded.
    std::size_t step() const { return index + 1; }
    bool finished() const { return refused.empty() && index >= steps; }
    std::size_t rightSteps() const { return right; }
    const std::vector<PracticeMistake> &mistakes() const { return wrong; }
    // The last step graded: where each named mistake had a chance, which
    // the learner made.
    StepDiagnosis lastDiagnosis() const { return diagnosed; }
    // The named mistakes whose chances show the learner's own state beside
    // the method's in the grade.
    void showOwnStateFor(MistakeSet mistakes) { ownStateShown = mistakes; }

    // The learner's operator stack, "#" first, and output so far.
    std::u16string_view stack() const { return learnerStack; }
    std::u16string_view output() const { return learnerOutput; }
    // The text with the character being read marked; at the end, the text
    // before it alone.
    WalkText text() const;
    // "练习 第 k / n 步".
    std::u16string position() const;
    // What the step asks of the learner, and the summary once finished.
    std::u16string prompt() const;

    PracticeFeedback act(PracticeAction action);
    // Takes back the last action of the step being done.
    PracticeFeedback undo();
    // The step is done: graded, set right where wrong, and the next begun.
    PracticeFeedback next();

    // "练习完成：对 m / n 步", then each wrong step in a line.
    std::vector<std::u16string> summary() const;

private:
    // The method's state after the step being done: what it appends and
    // where its stack differs from the one before (kept entries, then the
    // pushed one, if any).
    struct Change {
        std::u16string_view appended;
        std::size_t kept = 0; // entries of the stack before, "#" counted, left in place
        char16_t pushed = 0;  // 0 when nothing is pushed
    };
    Change programChange(std::size_t at) const;
    Change textbookChange(std::size_t at) const;
    Change change(std::size_t at) const;
    bool methodsDiffer(std::size_t at) const;
    StepRow methodRow() const;
    std::u16string stateWords() const;
    PracticeFeedback refuse(std::u16string why) const;

    std::u16string practisedText;
    PracticeMethod practised;
    std::u16string refused;
    ConversionTrace program;
    TextbookTrace textbook;
    bool programWhole = false, textbookWhole = false;

    std::size_t steps = 0;
    std::size_t index = 0;
    std::size_t right = 0;
    std::vector<PracticeMistake> wrong;

    // The method's stack before the step being done, which the learner's
    // equals when the step begins; the learner's state, and how far the
    // step has reached into it, for comparing only what the step changed.
    std::u16string methodStack;
    std::u16string learnerStack;
    std::u16string learnerOutput;
    std::size_t outputAtStart = 0;
    std::size_t lowestStack = 0;
    struct Done {
        PracticeAction action;
        char16_t symbol;
    };
    std::vector<Done> actions; // this step's, for undo

    // Both methods as taught, stepped with the learner: the named mistakes
    // are run from them.
    ProgramState programNow;
    TextbookState textbookNow;
    bool statesAgree = true;
    StepDiagnosis diagnosed;
    MistakeSet ownStateShown = 0;
};

// The method's name as the practice's choices show it.
std::u16string_view practiceMethodName(PracticeMethod method);

// The other method's answer, as the quiz names it: "这是本程序算法的答案".
std::u16string otherMethodAnswer(PracticeMethod practised);

// "第 k 步", as a practice names a step.
std::u16string stepNumber(std::size_t number);
