/*
 * Runs a quiz as a small state machine: a question waits, is answered or skipped, and gives way to
 * the next one or to the summary, after which a new set begins. beginSet resets the set, ask picks
 * the question, and show builds what the window sees from the current fields, so those have to be
 * updated before it is called. show also saves its result in lastShown, which other calls return,
 * amend or copy instead of building it again. A made-up problem waits in unconverted until
 * answered hands it to the window.
 */
#include "words/quiz/quiz_session.h"

#include "engine/trace.h"
#include "words/explain/explanation.h"
#include "words/u16text.h"

#include <algorithm>
#include <random>
#include <utility>

std::u16string QuizSession::count(std::size_t n)
{
    return decimal(static_cast<std::int64_t>(n));
}

std::u16string QuizSession::questionNumber(std::size_t index)
{
    return u"第 " + count(index + 1) + u" 题";
}

namespace {

// Why the learner's text is not asked about.
std::u16string refusalOf(std::u16string_view text)
{
    if (text.empty())
        return u"还没有转换过式子";
    // Traced here to find the reason: the first invalid character is named, and without one the
    // refusal says that neither method converts the text whole.
    const ConversionTrace trace = traceInfix(text);
    for (const ConversionStep &s : trace.steps)
        if (s.action == StepAction::InvalidCharacter)
            return invalidCharacterLine(s);
    return u"这个式子两种方法都不能完整转换，出不了题";
}

// What the chosen option is, and where it shows.
std::u16string mistakeWords(const QuizOption &o, std::size_t option, PracticeMethod method)
{
    const std::u16string letter(1, optionLetter(option));
    std::u16string words;
    switch (*o.mistake) {
    case QuizMistake::OtherMethod: words = u"你选的 " + letter + u"：" + quizMistakeName(*o.mistake, method); break;
    case QuizMistake::NearValue: words = u"你选的 " + letter + u" 与正确答案相近，但不对"; break;
    case QuizMistake::OperandsSwapped:
        words = u"你选的 " + letter + u" 是“操作数顺序反了”的结果：先弹出的是右操作数";
        break;
    default: words = u"你选的 " + letter + u" 是“" + quizMistakeName(*o.mistake, method) + u"”的结果"; break;
    }
    if (!o.where.empty())
        words += u"，" + o.where;
    return words + u"。";
}

} // namespace

QuizSession::QuizSession(std::uint32_t seed) : nextSet(seed) {}

QuizShown QuizSession::start(std::u16string_view text, std::optional<std::uint32_t> set)
{
    beginSet(set);
    return ask(text);
}

// Leaves current, chosen and skipped alone: ask resets the last two, and still needs the old
// question's text when it makes up a new one.
void QuizSession::beginSet(std::optional<std::uint32_t> set)
{
    if (!set) {
        // The first output of a generator seeded with nextSet is both the next seed and the source
        // of the number, so one starting seed gives one sequence of drawn sets. The remainder plus
        // 1 stays within 1 and largestQuizSet: with 99999, an output of 200000 leaves 2 and gives
        // set 3.
        std::mt19937 random(nextSet);
        nextSet = random();
        set = 1 + nextSet % largestQuizSet;
    }
    setNumber = *set;
    chosenByNumber = false;
    index = 0;
    done.clear();
    ended = false;
}

QuizShown QuizSession::ask(std::optional<std::u16string_view> own)
{
    const QuizPlan plan(setNumber);
    chosen.reset();
    skipped = false;
    std::optional<QuizQuestion> q;
    if (own) {
        // The set's kind and method first, then any other that the text
        // can be asked by; a count can always be.
        std::vector<QuizKind> kinds{plan.kinds[index]};
        for (const QuizKind k : {QuizKind::Postfix, QuizKind::Stack, QuizKind::Value, QuizKind::Reading,
                                 QuizKind::ReadingStack, QuizKind::Most})
            if (k != plan.kinds[index])
                kinds.push_back(k);
        const PracticeMethod method = plan.methods[index];
        const PracticeMethod other =
            method == PracticeMethod::Program ? PracticeMethod::Textbook : PracticeMethod::Program;
        // Sixteen values are set aside for each set and ten are used, so questions do not share
        // one: set 3's second question gets 3 * 16 + 1 = 49.
        const std::uint32_t draws = setNumber * 16 + static_cast<std::uint32_t>(index);
        // Both methods are tried before a kind is given up.
        for (const QuizKind k : kinds) {
            for (const PracticeMethod m : {method, other})
                if ((q = askQuestion(*own, m, k, false, draws)))
                    break;
            if (q)
                break;
        }
    }
    std::u16string note;
    std::u16string problem;
    if (!q) {
        if (own)
            note = u"不能就这个式子出题：" + refusalOf(*own) + u"；这一题换了一个新式子";
        // A chosen set's first question depends on its number alone.
        const bool fresh = chosenByNumber && index == 0;
        // The view into current->text is valid here because current is replaced only after the
        // call.
        q = madeUpQuestion(setNumber, index,
                           current && !fresh ? std::u16string_view(current->text) : own.value_or(u""));
        problem = q->text;
    }
    current = std::move(q);
    unconverted = problem;
    std::u16string announcement = u"题组 " + decimal(setNumber) + u"，" + questionNumber(index) + u"。" +
                                  (note.empty() ? u"" : note + u"。") + sentenceShown(*current);
    for (const std::u16string &o : optionsShown(*current))
        announcement += u" " + o;
    return show(note, announcement);
}

QuizShown QuizSession::resume(std::u16string_view converted)
{
    if (!current || ended)
        return start(converted);
    // Copied rather than rebuilt by show, so that words added by saying stay in the note.
    QuizShown s = lastShown;
    s.problem.clear(); // converted already, once its question was answered
    s.announcement = s.setName + u"，" + questionNumber(index) + u"。" + s.question;
    for (const std::u16string &o : s.options)
        s.announcement += u" " + o;
    if (!s.note.empty())
        s.announcement += u" " + s.note;
    lastShown.problem.clear();
    return s;
}

// Built from noteMade and not from lastShown.note, so a second message replaces the first instead
// of piling up under it.
QuizShown QuizSession::saying(std::u16string_view words, std::u16string_view heard)
{
    // Under the grade or the summary, which stay.
    lastShown.note = noteMade.empty() ? std::u16string(words) : noteMade + u"\n" + std::u16string(words);
    lastShown.announcement = heard.empty() ? words : heard;
    lastShown.problem.clear();
    return lastShown;
}

QuizShown QuizSession::chooseSet(std::u16string_view typed)
{
    const std::optional<std::uint32_t> set = quizSetOfFragment(u"#quiz=" + std::u16string(typed));
    if (!set) {
        lastShown.note = u"题组是 1 到 " + decimal(largestQuizSet) + u" 之间的整数";
        lastShown.announcement = lastShown.note;
        lastShown.problem.clear();
        // Only the copy carries the flag; otherwise later calls that return lastShown would report
        // the refusal again.
        QuizShown refused = lastShown;
        refused.setRefused = true;
        return refused;
    }
    beginSet(*set);
    // Set after beginSet, which clears the flag, and before ask, which reads it.
    chosenByNumber = true;
    return ask(std::nullopt);
}

QuizShown QuizSession::converted(std::u16string_view text)
{
    // A set chosen by its number stays the class's: a text converted
    // meanwhile replaces none of its questions.
    if (current && !ended && (text == current->text || chosenByNumber)) {
        lastShown.problem.clear();
        return lastShown;
    }
    // A text of the learner's own: asked about at once, never graded
    // against the question before.
    if (ended || !current)
        return start(text);
    // An answered question moves the set on, while one still waiting is replaced at the same index
    // with nothing recorded: at index 2, the new text becomes question 3 in its place.
    if (chosen || skipped) {
        if (index + 1 >= quizSetSize)
            return start(text);
        ++index;
    }
    return ask(text);
}

QuizShown QuizSession::choose(std::size_t option)
{
    if (!current || ended || chosen || skipped || option >= quizOptionCount)
        return lastShown;
    chosen = option;
    const QuizOption &o = current->options[option];
    QuizRecord record;
    record.method = current->method;
    record.right = !o.mistake;
    record.mistake = o.mistake;
    // Recorded before answered runs, since the score in the position line is counted from done.
    done.push_back(record);
    std::u16string note = u"对";
    if (o.mistake)
        note = u"不对：正确答案是 " + std::u16string(1, optionLetter(current->right)) + u"。" +
               mistakeWords(o, option, current->method);
    QuizShown s = answered(note);
    s.walkStep = o.walkStep.value_or(1);
    lastShown.walkStep = s.walkStep;
    return s;
}

QuizShown QuizSession::answered(std::u16string note)
{
    QuizShown s = show(note, note);
    // Emptied as it is handed over; lastShown keeps a copy until a call such as converted clears
    // it.
    s.problem = std::exchange(unconverted, {});
    lastShown.problem = s.problem;
    return s;
}

// A waiting question takes two presses to leave: the first records a skip and shows the answer,
// the second moves on. With ten in a set, the second press at index 9 finds 9 + 1 >= 10 and shows
// the summary.
QuizShown QuizSession::next()
{
    if (!current)
        return lastShown;
    // After the summary, a new set on made-up problems from its first
    // question.
    if (ended) {
        beginSet(std::nullopt);
        return ask(std::nullopt);
    }
    if (!chosen && !skipped) {
        skipped = true;
        QuizRecord record;
        record.method = current->method;
        record.skipped = true;
        done.push_back(record);
        return answered(u"跳过：正确答案是 " + std::u16string(1, optionLetter(current->right)) + u"。");
    }
    if (index + 1 >= quizSetSize) {
        // Set before show, which leaves out the question and its options once the set has ended.
        ended = true;
        const std::u16string words = summary();
        return show(words, words);
    }
    ++index;
    return ask(std::nullopt);
}

std::optional<QuizShown> QuizSession::answer(QuizKey key)
{
    if (!current)
        return std::nullopt;
    switch (key) {
    case QuizKey::Option1: return choose(0);
    case QuizKey::Option2: return choose(1);
    case QuizKey::Option3: return choose(2);
    case QuizKey::Option4: return choose(3);
    case QuizKey::Next: return next();
    default: return std::nullopt;
    }
}

std::size_t QuizSession::rightCount() const
{
    return static_cast<std::size_t>(
        std::count_if(done.begin(), done.end(), [](const QuizRecord &r) { return r.right; }));
}

QuizShown QuizSession::show(std::u16string note, std::u16string announcement)
{
    QuizShown s;
    s.setName = u"题组 " + decimal(setNumber);
    s.setNumber = decimal(setNumber);
    s.finished = ended;
    s.position = u"测验 第 " + count(index + 1) + u" / " + count(quizSetSize) + u" 题，对 " + count(rightCount());
    s.note = std::move(note);
    s.announcement = std::move(announcement);
    if (!ended && current) {
        s.question = sentenceShown(*current);
        s.options = optionsShown(*current);
        s.answering = !chosen && !skipped;
        if (!s.answering) {
            // Said in words too, so that it is seen without colour and heard.
            s.marks[current->right] = QuizMark::Right;
            s.options[current->right] += u"（正确答案）";
            // After a skip or a right choice only the right option is marked. With option 0 right
            // and 2 chosen, 0 gets Right and 2 gets Wrong.
            if (chosen && *chosen != current->right) {
                s.marks[*chosen] = QuizMark::Wrong;
                s.options[*chosen] += u"（你选的）";
            }
        }
    }
    lastShown = s;
    noteMade = s.note;
    return s;
}
