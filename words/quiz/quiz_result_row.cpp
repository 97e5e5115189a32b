/*
 * Turns a quiz set's records into one spreadsheet row, as tab-separated text and as an HTML table.
 * The session overload passes its number, flag and records to the other one, which builds the
 * cells once and derives both formats from them, so that the two agree.
 */
#include "words/quiz/quiz_result_row.h"

#include "words/explain/step_table_copy.h"
#include "words/u16text.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

std::u16string withoutSpaces(std::u16string text)
{
    // A space or tab left in a name could split its cell when the row is pasted; U+3000 is the
    // full-width space.
    std::erase_if(text, [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; });
    return text;
}

std::u16string count(std::size_t n)
{
    return decimal(static_cast<std::int64_t>(n));
}

std::u16string questionCell(std::size_t index, const QuizRecord *record)
{
    const std::u16string number = count(index + 1);
    if (!record)
        return number + u"未答";
    if (record->right)
        return number + u"对";
    if (record->skipped || !record->mistake)
        return number + u"跳过";
    return number + u"错（" + withoutSpaces(quizMistakeName(*record->mistake, record->method)) + u"）";
}

} // namespace

QuizResultRow quizResultRow(std::uint32_t set, bool chosenByNumber, const std::vector<QuizRecord> &records)
{
    const auto right = static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(), [](const QuizRecord &r) { return r.right; }));
    QuizResultRow row;
    row.cells = {u"题组" + decimal(set), withoutSpaces(quizMakerName()), chosenByNumber ? u"按编号" : u"自选",
                 u"对" + count(right) + u"/" + count(quizSetSize)};
    // The row has a cell for each question even where there are fewer records: with three, i = 3
    // passes null and gives "4未答".
    for (std::size_t i = 0; i < quizSetSize; ++i)
        row.cells.push_back(questionCell(i, i < records.size() ? &records[i] : nullptr));
    row.plainText = joined(row.cells, u"\t");
    std::string table = "<table><tr>";
    for (const std::u16string &cell : row.cells) {
        table += spreadsheetTextCell;
        appendHtmlUtf8(table, cell);
        table += "</td>";
    }
    table += "</tr></table>";
    row.html = htmlDocument(table);
    // Moved only now, since htmlDocument reads the table on the line before.
    row.htmlFragment = std::move(table);
    return row;
}

QuizResultRow quizResultRow(const QuizSession &session)
{
    return quizResultRow(session.set(), session.setChosen(), session.records());
}
