#pragma once

// A whole step table as it goes on the clipboard, for either method, so that
// a spreadsheet pastes columns and a word processor pastes a table: every
// step, with the same cells as the tooltip's table. This program's table is
// followed by the comparison with the textbook method, as in the tooltip.

#include <string>
#include <string_view>

enum class StepMethod { Program, Textbook };
enum class LineEnd { Lf, CrLf };

struct StepTableCopy {
    // The caption, the header and one line per step, cells separated by
    // tabs; then, for this program's table, an empty line and the
    // comparison lines.
    std::u16string plainText;
    // The same as an HTML fragment in UTF-8: a <table> with the caption as
    // its <caption>, then the comparison lines as paragraphs.
    std::string html;
};

// How a text cell of the copied HTML opens: LibreOffice reads sdnum (language
// 2052, number format "@", text), Excel and WPS read mso-number-format.
// Browsers and word processors ignore both.
inline constexpr std::string_view spreadsheetTextCell = "<td sdnum=\"2052;0;@\" style=\"mso-number-format:'\\@'\">";

// "中缀表达式 TEXT 的转换步骤（本程序）" or "（教科书算法）": TEXT as the 读入
// cells show characters, its first 40 characters and "…" when longer.
std::u16string stepTableCaption(std::u16string_view text, StepMethod method);

StepTableCopy copyStepTable(std::u16string_view text, StepMethod method, LineEnd lineEnd);

// A fragment as a whole HTML document that says it is UTF-8.
std::string htmlDocument(std::string_view fragment);
