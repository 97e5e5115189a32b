// A set on paper with its key, and a result as a spreadsheet's row: the
// sheet asks what the quiz asks for the same number, its key names each
// option's mistake and where it shows, and stays back until the set is
// done; the row's cells hold no space, so that they survive a chat.

#include "words/quiz/quiz_result_row.h"
#include "words/quiz/quiz_session.h"
#include "words/quiz/quiz_sheet.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The number is also typed out as text where a session chooses the set, and the literal titles and
// question lines below belong to it, so a change here means changing those as well.
constexpr std::uint32_t classSet = 4242;

std::string narrow(std::u16string_view text)
{
    return toUtf8(text);
}

// Splits at \n, which getline removes; a last \n adds no empty line at the end. A \r would stay on
// its line, so callers pass sheets made with LineEnd::Lf.
std::vector<std::string> linesOf(const std::u16string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(toUtf8(text));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(QuizSheet, AsksTheTenQuestionsThatTheQuizAsksForTheSetsNumber)
{
    const auto sheet = numberedSet(classSet);
    QuizSession session(1);
    session.chooseSet(u"4242");
    for (std::size_t n = 0; n < quizSetSize; ++n) {
        SCOPED_TRACE(n + 1);
        const QuizQuestion &asked = *session.question();
        EXPECT_EQ(sheet[n].sentence, asked.sentence) << narrow(sheet[n].sentence);
        EXPECT_EQ(sheet[n].right, asked.right);
        for (std::size_t i = 0; i < quizOptionCount; ++i) {
            EXPECT_EQ(sheet[n].options[i].answer, asked.options[i].answer);
            EXPECT_EQ(sheet[n].options[i].mistake, asked.options[i].mistake);
        }
        // Two calls for each question: the first marks the unanswered one as skipped and stays on
        // it, the second moves on. With one call the session would fall behind the sheet's n. The
        // reference asked is not used after this point.
        session.next(); // skipped
        session.next();
    }
}

TEST(QuizSheet, KeyGivesTheRightLetterAndEachWrongOptionsMistakeWhereItShows)
{
    const auto questions = numberedSet(classSet);
    // The second argument says that the set was chosen by its number, the third that it is done,
    // which lets the key out.
    const QuizSheet sheet = quizSheet(classSet, true, true, LineEnd::Lf);
    for (std::size_t n = 0; n < quizSetSize; ++n) {
        SCOPED_TRACE(n + 1);
        const QuizQuestion &q = questions[n];
        const std::u16string number = decimal(static_cast<std::int64_t>(n + 1));
        const std::u16string key = keyExplanation(q);
        // The \n after the key makes the match reach the end of the line, so extra text after the
        // last mistake would fail too.
        EXPECT_NE(
            sheet.plainText.find(u"答案：" + std::u16string(1, optionLetter(q.right)) + u"\n解析：" + key + u"\n"),
            std::u16string::npos);
        // The key is looked for unescaped, which holds while its wording has no <, & or straight
        // quote; the parenthesis in it stands between curly quotes.
        EXPECT_NE(sheet.html.find("<p>" + narrow(number + u". " + optionLetter(q.right) + u"；" + key) + "</p>"),
                  std::string::npos)
            << narrow(key);
        // Every wrong option in the letters' order, by its mistake's name.
        std::size_t at = 0;
        // Each search starts where the last match ended, so names in the wrong order fail even if
        // they are all present. For the first question A, B and D are found in turn, and C, the
        // right one, is passed over because it has no mistake.
        for (std::size_t i = 0; i < quizOptionCount; ++i) {
            const QuizOption &o = q.options[i];
            if (!o.mistake)
                continue;
            const std::u16string named =
                std::u16string(1, optionLetter(i)) + u" " +
                (*o.mistake == QuizMistake::NearValue ? u"与正确答案相近" : quizMistakeName(*o.mistake, q.method));
            const std::size_t found = key.find(named, at);
            // Must stop the test here: going on with npos would wrap around when the name's size
            // is added, and the next search would start at a meaningless place.
            ASSERT_NE(found, std::u16string::npos) << narrow(key) << " lacks " << narrow(named);
            at = found + named.size();
        }
        // A letter followed by a space opens a mistake's entry, so the right letter must not
        // appear in that form.
        EXPECT_EQ(key.find(std::u16string(1, optionLetter(q.right)) + u" "), std::u16string::npos) << narrow(key);
    }
}

TEST(QuizSheet, FirstQuestionOfTheClassSetLineByLine)
{
    const QuizSheet sheet = quizSheet(classSet, true, true, LineEnd::Lf);
    const std::vector<std::string> lines = linesOf(sheet.plainText);
    ASSERT_GE(lines.size(), 11U);
    EXPECT_EQ(lines[0], "题组 4242（出题 2）");
    EXPECT_EQ(lines[1], "");
    // The right count is 5. The second * leaves the first in place, + pops both, and by the last *
    // the stack holds + ( - ( *. Popping just one at the + leaves a * below, which makes 6;
    // leaving out the two parentheses makes 3; both mistakes together make 4.
    EXPECT_EQ(lines[2], "1. q*m*l+(k-(f*j)) 按本程序转换，栈中同时最多有几个运算符（“(”算在内，# 不算）？");
    EXPECT_EQ(lines[3], "A. 4");
    EXPECT_EQ(lines[4], "B. 6");
    EXPECT_EQ(lines[5], "C. 5");
    EXPECT_EQ(lines[6], "D. 3");
    EXPECT_EQ(lines[7], "答案：C");
    EXPECT_EQ(lines[8], "解析：A 只弹一个，又“(”没有算在内（读入第 6 个字符 + 时）；B 只弹一个（读入第 6 个字符 + "
                        "时）；D “(”没有算在内（读入第 12 个字符 * 时）");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "2. h*w-l%g+p*m*d+i 按教科书算法转换，后缀式是？");

    // Windows' clipboard: the same lines, each ended by CR LF.
    const std::u16string crlf = quizSheet(classSet, true, true, LineEnd::CrLf).plainText;
    EXPECT_TRUE(crlf.starts_with(u"题组 4242（出题 2）\r\n\r\n1. "));
    // The first \n is the one in the first \r\n, one place after its \r. A bare \n anywhere before
    // it would break the equality.
    EXPECT_EQ(crlf.find(u"\r\n"), crlf.find(u"\n") - 1);
}

TEST(QuizSheet, KeyStaysBackUntilTheSetIsDone)
{
    const QuizSheet sheet = quizSheet(classSet, true, false, LineEnd::Lf);
    const std::vector<std::string> lines = linesOf(sheet.plainText);
    ASSERT_GE(lines.size(), 9U);
    EXPECT_EQ(lines[6], "D. 3");
    // One line stands in for the answer and its explanation, so the blank line that ends the
    // question moves up from index 9 to 8.
    EXPECT_EQ(lines[7], "答案：做完这一组后再复制");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(sheet.plainText.find(u"解析"), std::u16string::npos);
    EXPECT_EQ(sheet.plainText.find(u"答案：C"), std::u16string::npos);
    EXPECT_EQ(sheet.html.find("<h2>答案</h2>"), std::string::npos);
    // The opening bracket matters: a question about the stack may itself say 读入第 … 个字符, but after
    // a comma, and must not count as a leaked key.
    EXPECT_EQ(sheet.html.find("（读入第"), std::string::npos);
    EXPECT_NE(sheet.html.find("<p>答案：做完这一组后再复制</p>"), std::string::npos);
    // The questions are all there.
    for (const QuizQuestion &q : numberedSet(classSet))
        EXPECT_NE(sheet.html.find(narrow(q.sentence)), std::string::npos) << narrow(q.sentence);
}

// The session's sheet is the set 题组 shows, its key back until each
// question is answered or skipped, the set begun on the learner's text
// said to be the number's.
TEST(QuizSheet, OfTheSessionIsTheSetItShowsItsKeyOnceEachQuestionIsDone)
{
    QuizSession session(1);
    session.start(u"a-b+c", 42);
    // The set begun on a-b+c gives the same sheet as number 42 alone; the learner's text changes
    // just the title, through the false second argument.
    EXPECT_EQ(quizSheet(session, LineEnd::Lf).plainText, quizSheet(42, false, false, LineEnd::Lf).plainText);
    // Runs nine times and leaves the tenth question open, so that the next check sees a set one
    // answer short of done.
    for (std::size_t i = 0; i + 1 < quizSetSize; ++i) {
        session.next(); // skipped
        session.next();
    }
    EXPECT_EQ(quizSheet(session, LineEnd::Lf).html, quizSheet(42, false, false, LineEnd::Lf).html);
    // Any option will do, right or wrong: answering the last open question completes the set, with
    // no next() needed after it.
    session.choose(0);
    const QuizSheet done = quizSheet(session, LineEnd::CrLf);
    EXPECT_EQ(done.plainText, quizSheet(42, false, true, LineEnd::CrLf).plainText);
    EXPECT_NE(done.html.find("<h2>答案</h2>"), std::string::npos);
    // The fragment is the document's body, for a clipboard that wraps it.
    EXPECT_NE(done.htmlFragment.find("<h2>答案</h2>"), std::string::npos);
    EXPECT_EQ(done.html.find("<html>"), 0u);
    EXPECT_NE(done.html.find(done.htmlFragment), std::string::npos);
    EXPECT_EQ(done.htmlFragment.find("<html>"), std::string::npos);
    // Choosing by number clears what was done and also changes the title, hence true and then
    // false in the expected sheet.
    session.chooseSet(u"7");
    EXPECT_EQ(quizSheet(session, LineEnd::Lf).plainText, quizSheet(7, true, false, LineEnd::Lf).plainText)
        << "a new set: its key back again";
}

TEST(QuizSheet, SaysASetBegunOnTheLearnersTextIsTheNumbersSet)
{
    EXPECT_EQ(sheetTitle(classSet, true), u"题组 4242（出题 2）");
    EXPECT_EQ(sheetTitle(classSet, false), u"题组 4242（出题 2）：这组题按编号出，与你自选的那一题不同");
    EXPECT_TRUE(quizSheet(classSet, false, true, LineEnd::Lf)
                    .html.starts_with(
                        "<html><head><meta charset=\"utf-8\"></head><body><h1>题组 4242（出题 2）：这组题按编号出"));
}

// Where a mistake shows, as paper says it: a character of the text, the
// end, a character of the form read back, or nowhere in particular.
TEST(QuizSheet, PlacesEachMistakeByTheCharacterReadWhenItShows)
{
    QuizQuestion conversion;
    conversion.text = u"a-b+c";
    conversion.kind = QuizKind::Postfix;
    QuizOption option{u"ab-c+", QuizMistake::EqualStays, 4, {}};
    // Steps count from 1, one for each character: a, -, b, then + as the fourth.
    EXPECT_EQ(placeOnPaper(conversion, option), u"读入第 4 个字符 + 时");
    option.walkStep = 6; // the step after the last character
    EXPECT_EQ(placeOnPaper(conversion, option), u"读完之后出栈时");
    option.walkStep.reset();
    EXPECT_EQ(placeOnPaper(conversion, option), u"");

    // The walk reads a form back after the conversion's six steps.
    QuizQuestion reading;
    reading.text = u"a-b+c";
    reading.kind = QuizKind::Reading;
    reading.method = PracticeMethod::Textbook;
    reading.form = u"ab-c+";
    // Six steps convert the text, five characters and the end; the third step after them reads the
    // third character of ab-c+, the -.
    option.walkStep = 6 + 3;
    EXPECT_EQ(placeOnPaper(reading, option), u"读回时读入第 3 个字符 - 时");
}

TEST(QuizSheet, EscapesEveryTextOfTheHtml)
{
    // The other nine questions stay empty, which the sheet must accept.
    std::array<QuizQuestion, quizSetSize> questions{};
    questions[0].sentence = u"a<b & \"c\"";
    questions[0].options[0].answer = u"<td>";
    questions[0].options[1] = {u"x&y", QuizMistake::PopsOne, std::nullopt, {}};
    // This overload takes the title as it is, so the title can carry markup characters too.
    const std::string html = quizSheet(u"<题组>", questions, true, LineEnd::Lf).html;
    EXPECT_NE(html.find("<h1>&lt;题组&gt;</h1>"), std::string::npos);
    EXPECT_NE(html.find("<p>1. a&lt;b &amp; &quot;c&quot;</p>"), std::string::npos);
    EXPECT_NE(html.find("A. &lt;td&gt;</p>"), std::string::npos);
    EXPECT_NE(html.find("B. x&amp;y</p>"), std::string::npos);
    // Searches the whole document, which works because the sheet's own markup uses no table cells.
    EXPECT_EQ(html.find("<td>"), std::string::npos);
}

// Seven records for a set of ten: quizResultRow has to add the missing cells itself. Records 0 and
// 5 are the two counted in 对2/10.
std::vector<QuizRecord> sampleResult()
{
    // Right, wrong by a named mistake, by two crossed, by an answer next to
    // the right one, skipped; the last three not answered yet.
    std::vector<QuizRecord> records(7);
    records[0].right = true;
    records[1].mistake = QuizMistake::EqualStays;
    records[2].skipped = true;
    records[3].mistake = QuizMistake::NearValue;
    records[4].mistake = QuizMistake::PopsOneParenUncounted;
    records[5].right = true;
    // This mistake's name depends on the method; with the record's method left at its default, the
    // cell reads 这是本程序的答案.
    records[6].mistake = QuizMistake::OtherMethod;
    return records;
}

TEST(QuizResultRow, NamesEveryCellByWhatItHolds)
{
    const QuizResultRow row = quizResultRow(classSet, true, sampleResult());
    const std::vector<std::u16string> expected{u"题组4242",
                                               u"出题2",
                                               u"按编号",
                                               u"对2/10",
                                               u"1对",
                                               u"2错（同级不弹出）",
                                               u"3跳过",
                                               u"4错（差1）",
                                               u"5错（只弹一个，又“(”没有算在内）",
                                               u"6对",
                                               u"7错（这是本程序的答案）",
                                               u"8未答",
                                               u"9未答",
                                               u"10未答"};
    // Fourteen cells: the set, its edition, how it was chosen and the score, then one for each of
    // the ten questions.
    EXPECT_EQ(row.cells, expected);
    EXPECT_EQ(row.plainText, joined(expected, u"\t"));
}

TEST(QuizResultRow, HoldsTheSessionsSetAsItWentSoFar)
{
    QuizSession session(1);
    session.start(u"a-b+c", 42);
    session.choose(session.question()->right);
    session.next();
    session.next(); // skipped
    // The score is out of the whole set of ten, not out of the two questions dealt with so far.
    const std::vector<std::u16string> expected{u"题组42", u"出题2", u"自选",  u"对1/10", u"1对",   u"2跳过", u"3未答",
                                               u"4未答",  u"5未答", u"6未答", u"7未答",  u"8未答", u"9未答", u"10未答"};
    EXPECT_EQ(quizResultRow(session).cells, expected);
}

TEST(QuizResultRow, EveryMistakesCellHoldsNoSpace)
{
    std::vector<QuizRecord> records(quizSetSize);
    // Both methods are tried because a mistake's name can differ between them. The inner loop ends
    // at IgnoresPriorityParenUncounted, so a mistake added after it in the enum would go untested
    // unless the bound moves.
    for (const PracticeMethod method : {PracticeMethod::Textbook, PracticeMethod::Program})
        for (int m = 0; m <= static_cast<int>(QuizMistake::IgnoresPriorityParenUncounted); ++m) {
            // Neither right nor skipped, so that the cell is a wrong answer's and spells out the
            // mistake's name.
            records[0] = {false, false, static_cast<QuizMistake>(m), method};
            for (const std::u16string &cell : quizResultRow(largestQuizSet, false, records).cells)
                EXPECT_EQ(cell.find_first_of(u" \t\u3000"), std::u16string::npos) << narrow(cell);
        }
}

TEST(QuizResultRow, SplitsBackIntoTheSameCellsWhereAChatTurnedItsTabsIntoSpaces)
{
    const QuizResultRow row = quizResultRow(classSet, false, sampleResult());
    std::string chat = narrow(row.plainText);
    // Searching again from the same place is enough, since the three spaces put there hold no tab
    // and the loop still moves forward.
    for (std::size_t at = chat.find('\t'); at != std::string::npos; at = chat.find('\t', at))
        chat.replace(at, 1, "   ");
    std::istringstream words(chat);
    std::vector<std::string> split;
    for (std::string w; words >> w;)
        split.push_back(w);
    // Checked before the loop, which indexes both lists by the same i; a space inside a cell would
    // show here as a surplus word.
    ASSERT_EQ(split.size(), row.cells.size());
    for (std::size_t i = 0; i < split.size(); ++i)
        EXPECT_EQ(split[i], narrow(row.cells[i]));
}

TEST(QuizResultRow, HtmlIsOneRowOfTextCells)
{
    const QuizResultRow row = quizResultRow(classSet, true, sampleResult());
    std::string cells;
    for (const std::u16string &cell : row.cells)
        cells += std::string(spreadsheetTextCell) + narrow(cell) + "</td>";
    // Compares the whole document, so a second row, a header or a cell without the text-cell
    // opening would fail.
    EXPECT_EQ(row.html, htmlDocument("<table><tr>" + cells + "</tr></table>"));
}

} // namespace
