#pragma once

// A set on paper, for a teacher's clipboard (复制试卷): the ten questions
// that the set's number asks, each with its four options, then the key:
// each question's right letter, and each wrong option's mistake with the
// place where it first shows, in words a reader of paper can find in the
// text. The key stays back until the set has been done to its end. Two
// forms at once: HTML for a word processor, and plain text in the layout
// that question banks import.

#include "words/explain/step_table_copy.h"
#include "words/quiz/quiz_question.h"
#include "words/quiz/quiz_session.h"
#include "words/quiz/quiz_sets.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The ten questions of the set as choosing it by its number asks them.
std::array<QuizQuestion, quizSetSize> numberedSet(std::uint32_t set);

// "题组 N（出题 2）", and for a set begun on the learner's own text, that the
// sheet is the number's set: "题组 N（出题 2）：这组题按编号出，与你自选的那一题不同".
std::u16string sheetTitle(std::uint32_t set, bool chosenByNumber);

// Where the wrong option's mistake first shows: "读入第 4 个字符 + 时", "读完之后出栈时",
// "读回时读入第 3 个字符 * 时"; empty where it shows nowhere in particular.
std::u16string placeOnPaper(const QuizQuestion &question, const QuizOption &option);

// "A 同级不弹出（读入第 4 个字符 + 时）；B …": each wrong option in the
// options' order.
std::u16string keyExplanation(const QuizQuestion &question);

// What stands in the key's place until the set is done.
inline constexpr std::u16string_view keyWithheld = u"答案：做完这一组后再复制";

struct QuizSheet {
    // For each question "1. " and its sentence, "A. …" to "D. …", "答案：C"
    // and "解析：…", then an empty line; the title and an empty line first.
    std::u16string plainText;
    // A whole HTML document in UTF-8: the title, the questions numbered,
    // then the part headed 答案 with one line a question.
    std::string html;
    // The same without its document, for a clipboard that wraps a
    // fragment in its own (Windows' "HTML Format").
    std::string htmlFragment;
};

QuizSheet quizSheet(std::u16string_view title, const std::array<QuizQuestion, quizSetSize> &questions, bool keyShown,
                    LineEnd lineEnd);
QuizSheet quizSheet(std::uint32_t set, bool chosenByNumber, bool keyShown, LineEnd lineEnd);
// The session's set, whose number 题组 shows, with its key once the set
// has been done to its end.
QuizSheet quizSheet(const QuizSession &session, LineEnd lineEnd);
