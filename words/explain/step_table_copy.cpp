/*
 * Produces one step table in two forms at once, tab-separated plain text and an HTML table, from
 * the same caption, rows and closing sentences. copyStepTable traces the text by the chosen
 * method, gathers all rows and sentences, measures them to reserve both buffers, then fills both
 * side by side so that they stay in step. The HTML is built as UTF-8 bytes, while the plain text
 * stays UTF-16. htmlDocument wraps a fragment into a whole page.
 */
#include "words/explain/step_table_copy.h"

#include "engine/comparison.h"
#include "engine/textbook.h"
#include "engine/trace.h"
#include "words/explain/character_display.h"
#include "words/explain/explanation.h"
#include "words/explain/reading_words.h"
#include "words/explain/step_table.h"
#include "words/u16text.h"

#include <vector>

namespace {

constexpr std::size_t captionCharacters = 40;

// Each row is written straight onto the copy, with no string of its own:
// a table of 32,767 steps is a quarter of a million cells.
void appendPlainLine(std::u16string &out, const std::array<std::u16string_view, 5> &cells, std::u16string_view newline)
{
    // Tabs stand between cells and none follows the last, so a line has four.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += u'\t';
        out += cells[i];
    }
    out += newline;
}

void appendHtmlHeader(std::string &out)
{
    out += "<tr>";
    for (std::u16string_view cell : stepTableHeader) {
        out += "<th>";
        appendHtmlUtf8(out, cell);
        out += "</th>";
    }
    out += "</tr>";
}

// Every cell but the step's number opens as a text cell, so that a
// spreadsheet keeps an output such as "007" or "12-3" as it stands.
void appendHtmlRow(std::string &out, const std::array<std::u16string_view, 5> &cells)
{
    out += "<tr>";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out += i == 0 ? std::string_view("<td>") : spreadsheetTextCell;
        appendHtmlUtf8(out, cells[i]);
        out += "</td>";
    }
    out += "</tr>";
}

} // namespace

std::u16string stepTableCaption(std::u16string_view text, StepMethod method)
{
    // The limit counts UTF-16 units of the text itself, not what readable makes of them. With a
    // high surrogate at index 39 of a longer text, shown drops from 40 to 39.
    std::size_t shown = std::min(text.size(), captionCharacters);
    // A surrogate pair stays whole: both halves, or neither.
    if (shown < text.size() && shown > 0 && isHighSurrogate(text[shown - 1]))
        --shown;
    std::u16string readableText;
    for (char16_t c : text.substr(0, shown))
        readableText += readable(c);
    if (shown < text.size())
        readableText += u"…";
    return u"中缀表达式 " + readableText + u" 的转换步骤" +
           (method == StepMethod::Program ? u"（本程序）" : u"（教科书算法）");
}

StepTableCopy copyStepTable(std::u16string_view text, StepMethod method, LineEnd lineEnd)
{
    std::vector<StepRow> rows;
    std::vector<std::u16string> lines;
    if (method == StepMethod::Program) {
        const ConversionTrace trace = traceInfix(text);
        // No shownAtEachEnd is passed, so the copy holds every step and has no gap row.
        rows = programStepRows(trace);
        // Where no comparison is made, readingLine gets a null one and reads back this program's
        // form alone.
        if (comparesWithTextbook(trace.result))
            lines = comparisonLines(trace, compareWithTextbook(text, trace));
        else
            lines.push_back(readingLine(trace, nullptr));
    } else {
        const TextbookTrace trace = traceTextbook(text);
        rows = textbookStepRows(trace);
        // After a problem there is no finished form to read back, and the last row already names
        // the problem. The list then stays empty and nothing follows the table.
        if (trace.result.problem == TextbookProblem::None) {
            const std::u16string &form = trace.result.output;
            lines.push_back(readingLineOf(readingVerdict(u"教科书算法", form, readPostfix(form)), std::nullopt));
        }
    }

    const std::u16string_view newline = lineEnd == LineEnd::CrLf ? u"\r\n" : u"\n";
    const std::u16string caption = stepTableCaption(text, method);
    // Sized once: the text exactly, the HTML for its tags and as many
    // three-byte characters as the text has.
    std::size_t plainSize = caption.size() + 2 * newline.size() + 64;
    // The starting size allows 64 for the header's 12 characters and 4 tabs and for the newline
    // before the sentences. Each cell adds one for its tab, one more per row than is written,
    // which only reserves a little extra.
    for (const StepRow &row : rows) {
        for (std::u16string_view cell : row.cells())
            plainSize += cell.size() + 1;
        plainSize += newline.size();
    }
    for (const std::u16string &line : lines)
        plainSize += line.size() + newline.size();
    StepTableCopy copy;
    copy.plainText.reserve(plainSize);
    // Three bytes for each UTF-16 unit is enough for unescaped text, as a surrogate pair takes
    // four bytes for its two units. The rest is for the row tags. This is only a reservation: a
    // longer result makes the string grow.
    copy.html.reserve(3 * plainSize + rows.size() * (16 + 4 * (spreadsheetTextCell.size() + 5)));

    copy.plainText += caption;
    copy.plainText += newline;
    appendPlainLine(copy.plainText, stepTableHeader, newline);
    copy.html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><caption>";
    appendHtmlUtf8(copy.html, caption);
    copy.html += "</caption>";
    appendHtmlHeader(copy.html);
    for (const StepRow &row : rows) {
        appendPlainLine(copy.plainText, row.cells(), newline);
        appendHtmlRow(copy.html, row.cells());
    }
    copy.html += "</table>";
    // In the plain text a blank line ends the table, which keeps the sentences apart from the
    // rows.
    if (!lines.empty()) {
        copy.plainText += newline;
        for (const std::u16string &line : lines) {
            copy.plainText += line;
            copy.plainText += newline;
            copy.html += "<p>";
            appendHtmlUtf8(copy.html, line);
            copy.html += "</p>";
        }
    }
    return copy;
}

// The fragment is inserted as it stands, so it must already be escaped HTML in UTF-8, as the html
// of a StepTableCopy is. The meta tag declares that encoding; without it a reader could take the
// Chinese text for another one.
std::string htmlDocument(std::string_view fragment)
{
    return "<html><head><meta charset=\"utf-8\"></head><body>" + std::string(fragment) + "</body></html>";
}
