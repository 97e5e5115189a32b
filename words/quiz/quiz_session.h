#pragma once

// What every window shows of a quiz, and what it does with the learner's
// keys and buttons: sets of ten questions made from a set's number, the
// first on the text converted last where it can be asked, each next one on
// a made-up problem that the window writes into TZ and converts, as 换一题
// does, once the question is answered. Each choice is graded at once and says which mistake it was and
// where it shows; the set's end sums up. The same number makes the same ten
// questions in every window.

#include "words/quiz/quiz_keys.h"
#include "words/quiz/quiz_question.h"
#include "words/quiz/quiz_sets.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How an option is marked once the question is answered or skipped.
enum class QuizMark : std::uint8_t { None, Right, Wrong };

struct QuizShown {
    std::u16string setName;                              // "题组 N"
    std::u16string setNumber;                            // "N", in the box 题组
    bool setRefused = false;                             // the box's text was no set's number: the set shown stays
    std::u16string question;                             // the sentence, a long text cut; empty at the set's end
    std::array<std::u16string, quizOptionCount> options; // "A. …"
    std::array<QuizMark, quizOptionCount> marks{};
    std::optional<std::size_t> chosen; // the learner's choice, once the question is answered
    bool answering = false;  // the options can be chosen
    bool finished = false;   // the set's summary shows, and no question
    std::u16string note;     // why the learner's text is not asked about, the grade, or the summary
    std::u16string position; // "测验 第 k / 10 题，对 m"
    std::u16string announcement;
    // A made-up problem for the window to write into TZ and convert, as
    // 换一题 does, once its question is answered or skipped: before, TZ and
    // TH would give the answer away. Empty where TZ holds the question's
    // text.
    std::u16string problem;
    // Where Z opens the walk on the question's text: the step where the
    // chosen mistake shows, else the first.
    std::size_t walkStep = 1;
};

// One question of a set as it went: its mistake where the choice was
// wrong, skipped where it was not answered.
struct QuizRecord {
    bool right = false;
    bool skipped = false;
    std::optional<QuizMistake> mistake;
    PracticeMethod method = PracticeMethod::Textbook;
};

class QuizSession {
public:
    explicit QuizSession(std::uint32_t seed);

    // A new set, of a drawn number or the one given; its first question on
    // `converted` where that can be asked, else on a made-up problem and
    // the note says why.
    QuizShown start(std::u16string_view converted, std::optional<std::uint32_t> set = std::nullopt);
    // Coming back to the quiz (K, TH's menu, the page's 测验): the set under
    // way at the question it was left at, waiting or graded as it was; a
    // text converted meanwhile changes nothing in it. Before any set, or
    // once one is finished, a new set on `converted`, as start() makes it.
    QuizShown resume(std::u16string_view converted);
    // The question as it stands, `words` heard and shown in its note under
    // what it said (the grade, the summary): the walk or the practice
    // refused while a question waits, a copy made or why not (`heard`
    // where what is said differs from what is shown).
    QuizShown saying(std::u16string_view words, std::u16string_view heard = {});
    // Another tab asked for while a question waits.
    QuizShown keptWaiting() { return saying(u"先答完这一题，或按 → 跳过"); }
    // A set chosen by its number, as a class shares it (the box 题组, the
    // page's #quiz=N): its ten questions all made up from the number, the
    // first too, and none replaced by a text converted meanwhile. A text
    // that is not a number from 1 to 99999 is refused, and the set shown
    // stays.
    QuizShown chooseSet(std::u16string_view typed);
    bool setChosen() const { return chosenByNumber; }
    // TZ's text converted while the quiz is open: the question stays where
    // it is that question's own text; otherwise the question is asked anew
    // on it, never graded against the text before.
    QuizShown converted(std::u16string_view text);
    QuizShown choose(std::size_t option);
    // The next question; before an answer, the answer shown and the
    // question counted not right; after the tenth, the summary, then a new
    // set.
    QuizShown next();
    std::optional<QuizShown> answer(QuizKey key);

    bool started() const { return current.has_value(); }
    // Whether a question waits for its answer: the quiz then keeps the
    // learning window, and TH holds nothing of the text asked about.
    bool waits() const { return current && !ended && !chosen && !skipped; }
    // Whether TH is to show nothing of this text converted while the
    // learning window is closed: the question waiting is asked about it.
    bool holdsBack(std::u16string_view text) const { return waits() && text == current->text; }
    // Whether converting this text now is asked about, so that TH is to
    // show nothing of it: every text but the question's own, converted
    // once it is answered.
    bool asksAbout(std::u16string_view text) const
    {
        return !current || lastShown.answering || (!chosenByNumber && text != current->text);
    }
    std::uint32_t set() const { return setNumber; }
    const QuizShown &shown() const { return lastShown; }
    const std::optional<QuizQuestion> &question() const { return current; }
    const std::vector<QuizRecord> &records() const { return done; }
    // Whether the set has been done to its end: each of its questions
    // answered or skipped.
    bool setDone() const { return done.size() >= quizSetSize; }

    // The set's result in one line, for the clipboard; a set chosen by its
    // number says so, with the program's version, whose questions it asks.
    std::u16string resultLine() const;
    // "测验完成：对 m / 10 题", the mistakes made more than once, then each
    // question not right.
    std::u16string summary() const;

private:
    // The question on the learner's own text where it can be asked, else
    // on a made-up problem (saying why, where there was a text).
    QuizShown ask(std::optional<std::u16string_view> own);
    void beginSet(std::optional<std::uint32_t> set);
    QuizShown show(std::u16string note, std::u16string announcement);
    std::size_t rightCount() const;
    static std::u16string count(std::size_t n);
    // "第 k 题", from index 0.
    static std::u16string questionNumber(std::size_t index);

    std::uint32_t nextSet;
    std::uint32_t setNumber = 0;
    bool chosenByNumber = false;
    std::size_t index = 0; // the question being asked, from 0
    std::optional<QuizQuestion> current;
    std::optional<std::size_t> chosen;
    bool skipped = false;
    std::u16string unconverted; // the made-up problem asked about, until its answer
    // The answer shown, and the made-up problem asked about handed over.
    QuizShown answered(std::u16string note);
    bool ended = false;
    std::vector<QuizRecord> done;
    QuizShown lastShown;
    std::u16string noteMade; // the note as the question, its grade or the summary made it
};
