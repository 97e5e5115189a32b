// Feeds arbitrary UTF-16 code units to convertAction and to copyStepTable
// by both methods, and checks the HTML they make, whatever the text holds:
// every tag is one of the words' own, tag for tag and attribute for
// attribute, so no text can add markup; and the cells read back from the
// HTML, entities decoded, are the cells of the tab-separated text. Both
// forms' trees stay in their place, no two shapes overlapping. A practice
// of either method, driven by the text's own code units, keeps its bottom
// entry, changes nothing where it refuses, and ends with the method's own
// output. A quiz's question of each kind on the text has one right option,
// the method's own answer, and four that differ, as shown too.

#include "engine/convert.h"
#include "engine/textbook.h"
#include "fuzz/fuzz_text.h"
#include "tests/engine/test_support.h"
#include "words/convert/convert_action.h"
#include "words/explain/step_table.h"
#include "words/explain/step_table_copy.h"
#include "words/practice/practice.h"
#include "words/quiz/quiz_question.h"
#include "words/tree/expression_tree.h"
#include "words/tree/tree_difference.h"
#include "words/u16text.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Every tag the words write, whole, as it stands between < and >.
const std::set<std::string, std::less<>> &templateTags()
{
    static const std::set<std::string, std::less<>> tags = [] {
        std::set<std::string, std::less<>> all = {
            R"(table border="1" cellspacing="0" cellpadding="2")",
            R"(table cellspacing="0" cellpadding="2")",
            R"(p style="white-space:pre")",
            R"(meta charset="utf-8")",
            "br",
        };
        for (const char *name : {"html", "head", "body", "table", "caption", "tr", "th", "td", "p"}) {
            all.insert(name);
            all.insert(std::string("/") + name);
        }
        const std::string_view textCell = spreadsheetTextCell;
        all.insert(std::string(textCell.substr(1, textCell.size() - 2)));
        return all;
    }();
    return tags;
}

// Text between tags decoded; it may hold no < or > of its own, and every &
// starts one of the four entities.
std::string decoded(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        check(text[i] != '<' && text[i] != '>');
        if (text[i] != '&') {
            plain += text[i];
            continue;
        }
        bool known = false;
        for (const auto &[entity, character] :
             {std::pair{"&amp;", '&'}, std::pair{"&lt;", '<'}, std::pair{"&gt;", '>'}, std::pair{"&quot;", '"'}}) {
            if (text.substr(i).starts_with(entity)) {
                plain += character;
                i += std::strlen(entity) - 1;
                known = true;
                break;
            }
        }
        check(known);
    }
    return plain;
}

// The document as tags and texts, checking every tag against the
// template. Returns each text with the tag it follows.
struct Piece {
    std::string tag;  // the tag before the text, without attributes
    std::string text; // decoded
};

std::vector<Piece> parse(std::string_view html)
{
    std::vector<Piece> pieces;
    std::size_t at = 0;
    std::string lastTag;
    while (at < html.size()) {
        const std::size_t open = html.find('<', at);
        if (open != at)
            pieces.push_back({lastTag, decoded(html.substr(at, open - at))});
        if (open == std::string_view::npos)
            break;
        const std::size_t close = html.find('>', open);
        check(close != std::string_view::npos);
        const std::string_view tag = html.substr(open + 1, close - open - 1);
        check(templateTags().contains(tag));
        lastTag = std::string(tag.substr(0, tag.find(' ')));
        at = close + 1;
    }
    return pieces;
}

using Row = std::vector<std::string>;

// The rows of every table in the HTML, cell by cell; a cell with no text is
// empty.
std::vector<Row> htmlRows(std::string_view html)
{
    std::vector<Row> rows;
    std::size_t at = 0;
    while ((at = html.find("<tr>", at)) != std::string_view::npos) {
        const std::size_t end = html.find("</tr>", at);
        check(end != std::string_view::npos);
        Row row;
        std::string_view inside = html.substr(at + 4, end - at - 4);
        while (!inside.empty()) {
            const std::size_t textStart = inside.find('>') + 1;
            const std::size_t cellEnd = inside.find("</t", textStart);
            check(cellEnd != std::string_view::npos);
            row.push_back(decoded(inside.substr(textStart, cellEnd - textStart)));
            inside.remove_prefix(cellEnd + 5);
        }
        rows.push_back(row);
        at = end;
    }
    return rows;
}

void checkCopy(std::u16string_view text, StepMethod method)
{
    const StepTableCopy copy = copyStepTable(text, method, LineEnd::CrLf);
    const std::vector<Piece> pieces = parse(htmlDocument(copy.html));

    // The plain text: the caption, the header and the steps, then after an
    // empty line the comparison.
    std::vector<std::u16string> lines = split(copy.plainText, u"\r\n");
    check(lines.size() >= 3 && lines.back().empty());
    lines.pop_back();
    std::vector<Row> plainRows;
    std::size_t i = 1;
    for (; i < lines.size() && !lines[i].empty(); ++i) {
        Row row;
        for (const std::u16string &cell : split(lines[i], u"\t"))
            row.push_back(toUtf8(cell));
        check(row.size() == stepTableHeader.size());
        plainRows.push_back(row);
    }
    check(htmlRows(copy.html) == plainRows);

    std::vector<std::string> paragraphs;
    std::string caption;
    for (const Piece &piece : pieces) {
        if (piece.tag == "caption")
            caption = piece.text;
        if (piece.tag == "p")
            paragraphs.push_back(piece.text);
    }
    check(caption == toUtf8(lines.front()));
    std::vector<std::string> after;
    for (++i; i < lines.size(); ++i)
        after.push_back(toUtf8(lines[i]));
    check(paragraphs == after);
}

// The tooltip's table holds the explanation's own rows.
void checkExplanation(const Explanation &e)
{
    const std::string html = toUtf8(e.richText);
    parse(html);
    const std::vector<Row> rows = htmlRows(html);
    if (e.table.empty()) {
        check(rows.empty());
        return;
    }
    check(rows.size() == e.table.size() + 1);
    for (std::size_t r = 0; r < e.table.size(); ++r) {
        const auto cells = e.table[r].cells();
        check(rows[r + 1].size() == cells.size());
        for (std::size_t c = 0; c < cells.size(); ++c)
            check(rows[r + 1][c] == toUtf8(cells[c]));
    }
}

void checkTrees(const PostfixReading &reading, std::uint32_t marked)
{
    namespace tree = layout::walk::tree;
    const TreePicture picture = expressionTrees(reading, marked, u"");
    check(picture.shapes.size() <= 64);
    for (std::size_t i = 0; i < picture.shapes.size(); ++i) {
        const layout::Rect &a = picture.shapes[i].box;
        check(a.left >= 0 && a.top >= 0 && a.left + a.width <= tree::area.width &&
              a.top + a.height <= tree::area.height);
        for (std::size_t j = 0; j < i; ++j) {
            const layout::Rect &b = picture.shapes[j].box;
            check(a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
                  b.top + b.height <= a.top);
        }
    }
}

void checkPractice(std::u16string_view text, PracticeMethod method, std::u16string_view methodOutput)
{
    Practice practice(text, method);
    if (!practice.refusal().empty())
        return;
    // Each code unit an action, an undo or a grade; a few thousand at most.
    std::size_t budget = 4096;
    for (char16_t unit : text) {
        if (practice.finished() || budget-- == 0)
            break;
        const std::size_t stackSize = practice.stack().size(), outputSize = practice.output().size();
        const char16_t top = practice.stack().back();
        const unsigned choice = unit % 6;
        const PracticeFeedback feedback = choice < 4    ? practice.act(static_cast<PracticeAction>(choice))
                                          : choice == 4 ? practice.undo()
                                                        : practice.next();
        check(!feedback.note.empty() && !feedback.announcement.empty());
        check(!practice.stack().empty() && practice.stack().front() == u'#');
        if (!feedback.changed)
            check(practice.stack().size() == stackSize && practice.output().size() == outputSize &&
                  practice.stack().back() == top);
    }
    while (!practice.finished())
        practice.next();
    check(practice.output() == methodOutput);
    // The textbook empties its stack at the end; this program stops at a
    // barrier.
    check(method == PracticeMethod::Program || practice.stack() == u"#");
}

// Every kind of question the text can be asked by: one right option, the
// engine's own answer, four different answers, each wrong one named.
void checkQuiz(std::u16string_view text, PracticeMethod method, std::u16string_view methodOutput, bool whole)
{
    for (const QuizKind kind : {QuizKind::Postfix, QuizKind::Stack, QuizKind::Most, QuizKind::Value, QuizKind::Reading,
                                QuizKind::ReadingStack}) {
        const std::optional<QuizQuestion> q =
            askQuestion(text, method, kind, false, static_cast<std::uint32_t>(text.size()));
        if (!q)
            continue;
        check(whole);
        check(!q->options[q->right].mistake);
        if (kind == QuizKind::Postfix)
            check(q->options[q->right].answer == methodOutput);
        // A question on the form alone gives the method's form.
        check(!isReadingKind(kind) || q->form == methodOutput);
        for (std::size_t i = 0; i < quizOptionCount; ++i) {
            check(i == q->right || q->options[i].mistake.has_value());
            for (std::size_t j = 0; j < i; ++j)
                check(q->options[i].answer != q->options[j].answer);
        }
        const auto shown = optionsShown(*q);
        for (std::size_t i = 0; i < quizOptionCount; ++i)
            for (std::size_t j = 0; j < i; ++j)
                check(shown[i] != shown[j]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::u16string text = fuzzText(data, size);

    const ConvertOutcome outcome = convertAction(text);
    checkExplanation(outcome.steps);
    checkExplanation(outcome.reason);
    checkCopy(text, StepMethod::Program);
    checkCopy(text, StepMethod::Textbook);

    const PostfixReading program = readPostfix(convertInfix(text).output);
    const PostfixReading textbook = readPostfix(textbookInfix(text).output);
    const TreeDifference difference = treeDifference(program, u"本程序", textbook, u"教科书算法");
    check(difference.sentence.empty() == (difference.program == noReadingNode && difference.textbook == noReadingNode));
    checkTrees(program, difference.program);
    checkTrees(textbook, difference.textbook);

    checkPractice(text, PracticeMethod::Program, convertInfix(text).output);
    checkPractice(text, PracticeMethod::Textbook, textbookInfix(text).output);

    const ConversionResult ours = convertInfix(text);
    const TextbookResult theirs = textbookInfix(text);
    checkQuiz(text, PracticeMethod::Program, ours.output,
              !text.empty() && !ours.invalidSeen && ours.failure == ConversionFailure::None);
    checkQuiz(text, PracticeMethod::Textbook, theirs.output, !text.empty() && theirs.problem == TextbookProblem::None);
    return 0;
}
