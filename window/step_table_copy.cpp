/*
 * Renders a conversion's step table twice, as tab-separated text and as an HTML table, for
 * copying. Rows are computed once for the chosen method and both renderings are filled from them
 * in the same pass, so they hold the same steps. The program's table may be followed by lines
 * comparing it with the textbook method. Text is escaped as UTF-16 first and converted to UTF-8
 * afterwards.
 */
#include "window/step_table_copy.h"

#include "engine/comparison.h"
#include "engine/textbook.h"
#include "engine/trace.h"
#include "window/character_display.h"
#include "window/explanation.h"
#include "window/step_table.h"
#include "window/u16text.h"

#include <vector>

namespace {

// Counted in UTF-16 units, not in whole characters.
constexpr std::size_t captionCharacters = 40;

std::u16string plainLine(const std::array<std::u16string_view, 5> &cells)
{
    std::u16string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Tabs stand only between cells; one after the last would add an empty sixth column when
        // pasted.
        if (i > 0)
            line += u'\t';
        line += cells[i];
    }
    return line;
}

std::string htmlHeader()
{
    std::string row = "<tr>";
    for (std::u16string_view cell : stepTableHeader)
        row += "<th>" + toUtf8(htmlEscaped(cell)) + "</th>";
    return row + "</tr>";
}

// Every cell but the step's number opens as a text cell, so that a
// spreadsheet keeps an output such as "007" or "12-3" as it stands.
std::string htmlRow(const std::array<std::u16string_view, 5> &cells)
{
    std::string row = "<tr>";
    // The opening tag is markup and goes in as it is; only the cell's content is escaped.
    for (std::size_t i = 0; i < cells.size(); ++i)
        row += std::string(i == 0 ? "<td>" : spreadsheetTextCell) + toUtf8(htmlEscaped(cells[i])) + "</td>";
    return row + "</tr>";
}

} // namespace

std::u16string stepTableCaption(std::u16string_view text, StepMethod method)
{
    // With 39 plain characters before a surrogate pair, the text has 41 units and the cut at 40
    // would split the pair. It moves back to 39, and "…" follows because 39 is less than 41.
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
        rows = programStepRows(trace);
        // Lines stay empty when the result is not one to compare, and for the textbook's own
        // table; the part after the table is then left out.
        if (comparesWithTextbook(trace.result))
            lines = comparisonLines(trace, compareWithTextbook(text, trace));
    } else {
        rows = textbookStepRows(traceTextbook(text));
    }

    // The chosen line end affects the plain text only.
    const std::u16string newline = lineEnd == LineEnd::CrLf ? u"\r\n" : u"\n";
    const std::u16string caption = stepTableCaption(text, method);
    StepTableCopy copy;
    copy.plainText = caption + newline + plainLine(stepTableHeader) + newline;
    copy.html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><caption>" + toUtf8(htmlEscaped(caption)) +
                "</caption>" + htmlHeader();
    for (const StepRow &row : rows) {
        copy.plainText += plainLine(row.cells()) + newline;
        copy.html += htmlRow(row.cells());
    }
    copy.html += "</table>";
    // In plain text an empty line sets the comparison apart from the table. In HTML the lines come
    // after the closing table tag, as paragraphs.
    if (!lines.empty()) {
        copy.plainText += newline;
        for (const std::u16string &line : lines) {
            copy.plainText += line + newline;
            copy.html += "<p>" + toUtf8(htmlEscaped(line)) + "</p>";
        }
    }
    return copy;
}

// The fragment is inserted unescaped, so it must be finished markup. The charset is declared
// because the copied HTML is encoded as UTF-8.
std::string htmlDocument(std::string_view fragment)
{
    return "<html><head><meta charset=\"utf-8\"></head><body>" + std::string(fragment) + "</body></html>";
}
