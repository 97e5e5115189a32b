#pragma once

// What every window shows of a practice, and what it does with the
// learner's keys and buttons: the practice of the last conversion's text by
// the method chosen, started again on a new text or method, and new
// problems that grow with the steps done right. The window draws the
// learner's column with the walk's own pictures, and at the end both
// methods' columns as the walk's last conversion step shows them.

#include "words/practice/misconceptions.h"
#include "words/practice/practice.h"
#include "words/practice/practice_problems.h"
#include "words/practice/reading_practice.h"
#include "words/walk/step_walk.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PracticeShown {
    WalkText text;          // the character being read marked; reading back, the learner's form marks it
    std::u16string heading; // "练习：教科书算法", "读回 93-2+（教科书算法的后缀式）"
    // The learner's column: what the step asks or what the last action did,
    // the learner's stack and output.
    WalkMethod learner;
    // Once every step is graded: both methods' columns at the conversion's
    // last step.
    std::optional<WalkStep> ending;
    std::u16string note; // the grade, a refusal, or the summary
    std::u16string position;
    std::u16string announcement;
    bool acting = false; // the actions can be taken: the practice started and is not finished
    PracticeMethod method = PracticeMethod::Textbook;
    // Reading the form back: 入栈, the box and 计算 stand for the
    // conversion's actions, and the learner's stack is the operand stack.
    bool reading = false;
    // The box's text was refused: it stays, and so does the focus.
    bool entryKept = false;
    // The learner's column has a step to draw: while converting, as long as
    // the actions can be taken; reading back, once there is a form.
    bool learnerShown = false;
};

// A key pressed anywhere in the practice, and what it asks for.
// Z and L switch the walk's window between walking and practising; D reads
// the form back, and E goes to the box 结果 while reading back.
enum class PracticeKey {
    None,
    Output,
    Push,
    Pop,
    Discard,
    Undo,
    Next,
    NewProblem,
    Textbook,
    Program,
    ReadBack,
    Result,
    Walk,
    Practise
};
PracticeKey practiceKey(char16_t key, bool control);
// The same for the practice's own actions, with None for the tabs' letters
// (Walk, Practise), which are the learning window's.
PracticeKey practiceActionKey(char16_t key, bool control);

// The practice's controls by what they do, for where the focus goes.
enum class PracticeControl { Other, ConversionAction, NewProblem, ReadPush, ReadingEntry };
// Where the focus goes from a control of kind `on` once `shown` is drawn;
// Other where it stays. A control about to hide hands it on first: to 换一题
// once the actions are done, else to the first action of what is practised
// now (输出 converting, 入栈 reading back). A grade read back hands it from
// the box and 计算 (ReadingEntry) to 入栈, so that the next R or E works at
// once; a refused entry keeps it in the box.
PracticeControl practiceFocusAfter(const PracticeShown &shown, PracticeControl on);

class PracticeSession {
public:
    explicit PracticeSession(std::uint32_t seed);

    // The tally of what the learner seems to believe, shared with the
    // other tabs of the learning window; the session's own until then.
    void shareTally(std::shared_ptr<MisconceptionTally> shared) { tally = std::move(shared); }
    const MisconceptionTally &misconceptions() const { return *tally; }

    // Starts on a text by the method chosen last (the textbook's at first).
    PracticeShown start(std::u16string_view text);
    // Starts again on the same text by another method, converting.
    PracticeShown choose(PracticeMethod method);
    // Reads a form of the same text back, from its first character: the
    // form of the conversion last practised to its end on this text, by its
    // method, else this program's (the one TH shows); where it cannot be,
    // says why and changes nothing else.
    PracticeShown readBack();
    // 计算 with the box's text, while reading back; none otherwise.
    std::optional<PracticeShown> enter(std::u16string_view typed);
    PracticeShown act(PracticeAction action);
    PracticeShown undo();
    PracticeShown next();
    // What the practice shows after a key of its own: an action, taking one
    // back, 下一步 or a method. None for the window's own keys (the tabs, a
    // new problem) or before a practice started.
    std::optional<PracticeShown> answer(PracticeKey key);
    // A made-up problem for the window to convert as if typed; the practice
    // then starts on it. Reading back, both methods' forms of it read back
    // whole, and its operands are more often digits.
    std::u16string newProblem();
    // 针对练习 (T): a made-up problem where the first misconception held
    // would show twice, by the method where it applies, for the window to
    // convert as if typed; none where none is held. Its practice and each
    // 换一题 after it are targeted until J, B or D, or until three in a row
    // take every chance of the mistake right (it is then mastered and
    // counted again from nothing) or ten do not.
    std::optional<std::u16string> targetedProblem();
    // The mistake targeted now, if any.
    std::optional<NamedMistake> targeting() const { return target; }

    PracticeShown shown() const { return lastShown; }
    const std::u16string &text() const { return practisedText; }
    PracticeMethod method() const { return chosen; }
    bool readingBack() const { return readsBack; }
    // The method whose form reading back reads.
    PracticeMethod readingMethod() const;
    const Practice *practice() const { return current ? &*current : nullptr; }
    const ReadingPractice *reading() const { return readBackNow ? &*readBackNow : nullptr; }

private:
    PracticeShown show(const PracticeFeedback &feedback);
    PracticeShown startReading();
    PracticeShown showReading(const PracticeFeedback &feedback);
    PracticeShown graded(const ReadingStepGrade &grade);
    // The text practised by the method whose form is read back.
    const Practice &readingSource();
    // Why the text's form cannot be read back; none where it can.
    std::optional<std::u16string> readingRefusal();
    std::u16string readingHeading();
    void recordRightSteps(std::size_t right);
    // The last step's grade, then below it the summary's first `whole`
    // lines and how many wrong steps more: as many as the note holds whole.
    static std::u16string summaryNote(const std::u16string &grade, const std::vector<std::u16string> &summary,
                                      std::size_t whole);
    // The last step's grade after its number, then every line of the
    // summary, each a sentence.
    static std::u16string summaryHeard(std::size_t step, const std::u16string &grade,
                                       const std::vector<std::u16string> &summary);

    ProblemSource problems;
    std::shared_ptr<MisconceptionTally> tally = std::make_shared<MisconceptionTally>();
    PracticeMethod chosen = PracticeMethod::Textbook;
    std::u16string practisedText;
    std::optional<Practice> current;
    // The method of the conversion last practised to its end on the text.
    std::optional<PracticeMethod> finishedBy;
    std::optional<Practice> readFrom; // where the form read back is not the one practised
    bool readsBack = false;
    std::optional<ReadingPractice> readBackNow;
    std::size_t rightRecorded = 0;
    PracticeShown lastShown;

    void endTargeting();
    void targetedPracticeDone();
    std::optional<NamedMistake> target;
    std::optional<std::u16string> targetedText;    // the targeted problem last made
    std::size_t targetChances = 0, targetMade = 0; // in the practice under way
    std::size_t rightInARow = 0, targetedDone = 0;
    std::u16string targetOutcome; // 已掌握 or 换个办法, once, at the end that decides it
};
