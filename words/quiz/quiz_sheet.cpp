/*
 * Builds a set's printable sheet in two forms at once, plain text and HTML. The session overload
 * hands its number and flags to the numbered one, which makes the title and the questions and
 * passes them to the overload that writes. One pass over the questions fills both forms; the plain
 * text takes each key inside that pass, while the HTML's key needs a second pass after it. The
 * key's wording comes from the mistake and walk step stored with each option, and a step in a
 * reading question is matched to its character by tracing the text again.
 */
#include "words/quiz/quiz_sheet.h"

#include "words/quiz/quiz_traces.h"
#include "words/u16text.h"

#include <cstddef>
#include <utility>
#include <vector>

std::array<QuizQuestion, quizSetSize> numberedSet(std::uint32_t set)
{
    // Each question after the first is made other than the one before,
    // as the quiz asks them one after another.
    std::array<QuizQuestion, quizSetSize> questions;
    for (std::size_t i = 0; i < quizSetSize; ++i)
        questions[i] = madeUpQuestion(set, i, i == 0 ? std::u16string_view() : questions[i - 1].text);
    return questions;
}

std::u16string sheetTitle(std::uint32_t set, bool chosenByNumber)
{
    std::u16string title = u"题组 " + decimal(set) + u"（" + quizMakerName() + u"）";
    if (!chosenByNumber)
        title += u"：这组题按编号出，与你自选的那一题不同";
    return title;
}

std::u16string placeOnPaper(const QuizQuestion &question, const QuizOption &option)
{
    // Walk steps count from 1, so 0 names no place, just as a missing step does; returning here
    // also keeps the subtraction below from wrapping round.
    if (!option.walkStep || *option.walkStep == 0)
        return {};
    const auto character = [](std::size_t index, char16_t c) {
        return u"读入第 " + decimal(static_cast<std::int64_t>(index + 1)) + u" 个字符 " + std::u16string(1, c) + u" 时";
    };
    if (isReadingKind(question.kind)) {
        // The walk numbers the reading's steps after the conversion's.
        const QuizTraces traces(question.text);
        // Searches for the character whose step number equals the option's, the same numbering run
        // backwards. Where the walk does not read this form, readingStep gives none and the steps
        // count from the form's own start, its third character being step 3.
        for (std::size_t at = 0; at < question.form.size(); ++at)
            if (traces.readingStep(question.method, at).value_or(at + 1) == *option.walkStep)
                return u"读回时" + character(at, question.form[at]);
        return {};
    }
    // One step a character, then the end.
    const std::size_t index = *option.walkStep - 1;
    // In a text of 7 characters, step 4 is index 3 and is printed as character 4; step 8 is index
    // 7, past the last character, and so falls through to the popping after the end.
    if (index < question.text.size())
        return character(index, question.text[index]);
    return u"读完之后出栈时";
}

namespace {

// The mistake as paper names it: an answer next to the right one in the
// grade's words.
std::u16string mistakeOnPaper(const QuizQuestion &question, const QuizOption &option)
{
    // The caller must have checked that the option has a mistake, as it is dereferenced unchecked
    // here.
    if (*option.mistake == QuizMistake::NearValue)
        return u"与正确答案相近";
    return quizMistakeName(*option.mistake, question.method);
}

} // namespace

std::u16string keyExplanation(const QuizQuestion &question)
{
    std::vector<std::u16string> parts;
    for (std::size_t i = 0; i < quizOptionCount; ++i) {
        const QuizOption &o = question.options[i];
        // The letter comes from i, not from the number of parts so far, so passing over an option
        // without a mistake leaves the other letters right.
        if (!o.mistake)
            continue;
        std::u16string part = std::u16string(1, optionLetter(i)) + u" " + mistakeOnPaper(question, o);
        if (const std::u16string place = placeOnPaper(question, o); !place.empty())
            part += u"（" + place + u"）";
        parts.push_back(std::move(part));
    }
    return joined(parts, u"；");
}

QuizSheet quizSheet(std::u16string_view title, const std::array<QuizQuestion, quizSetSize> &questions, bool keyShown,
                    LineEnd lineEnd)
{
    const std::u16string newline = lineEnd == LineEnd::CrLf ? u"\r\n" : u"\n";
    QuizSheet sheet;
    sheet.plainText = std::u16string(title) + newline + newline;
    std::string html = "<h1>";
    appendHtmlUtf8(html, title);
    html += "</h1>";
    // Holds html by reference, so it may be called only until html is moved into the sheet at the
    // end.
    const auto paragraph = [&html](std::u16string_view text) {
        html += "<p>";
        appendHtmlUtf8(html, text);
        html += "</p>";
    };
    for (std::size_t n = 0; n < questions.size(); ++n) {
        const QuizQuestion &q = questions[n];
        const std::u16string number = decimal(static_cast<std::int64_t>(n + 1)) + u". ";
        sheet.plainText += number + q.sentence + newline;
        paragraph(number + q.sentence);
        for (std::size_t i = 0; i < quizOptionCount; ++i) {
            const std::u16string option = std::u16string(1, optionLetter(i)) + u". " + q.options[i].answer;
            sheet.plainText += option + newline;
            html += "<p style=\"margin:0 0 0 2em\">";
            appendHtmlUtf8(html, option);
            html += "</p>";
        }
        // Each question carries its own key lines here, or the withheld notice in their place, so
        // a question's block is complete by itself.
        if (keyShown)
            sheet.plainText += u"答案：" + std::u16string(1, optionLetter(q.right)) + newline + u"解析：" +
                               keyExplanation(q) + newline;
        else
            sheet.plainText += std::u16string(keyWithheld) + newline;
        sheet.plainText += newline;
    }
    if (keyShown) {
        html += "<h2>答案</h2>";
        for (std::size_t n = 0; n < questions.size(); ++n)
            paragraph(decimal(static_cast<std::int64_t>(n + 1)) + u". " + optionLetter(questions[n].right) + u"；" +
                      keyExplanation(questions[n]));
    } else {
        paragraph(keyWithheld);
    }
    // The whole document must be made first: the next line moves html away.
    sheet.html = htmlDocument(html);
    sheet.htmlFragment = std::move(html);
    return sheet;
}

QuizSheet quizSheet(std::uint32_t set, bool chosenByNumber, bool keyShown, LineEnd lineEnd)
{
    return quizSheet(sheetTitle(set, chosenByNumber), numberedSet(set), keyShown, lineEnd);
}

QuizSheet quizSheet(const QuizSession &session, LineEnd lineEnd)
{
    return quizSheet(session.set(), session.setChosen(), session.setDone(), lineEnd);
}
