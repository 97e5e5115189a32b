#pragma once

// Explanations in the window's own words: which rule produced each output
// character, how the textbook method compares, and what went wrong and
// where. Each window shows them in a tooltip in its own way; screen readers
// get plainText, which tells the same.

#include "engine/comparison.h"
#include "engine/trace.h"
#include "words/explain/step_table.h"

#include <string>
#include <vector>

struct Explanation {
    std::vector<StepRow> table;        // the steps, without the header; may be abridged
    std::vector<std::u16string> lines; // sentences shown below the table, or alone
    std::u16string plainText;          // the table row by row, then the lines
    std::u16string richText;           // the same as HTML, for a rich-text tooltip
};

// The steps as a table; a long conversion shows its first and last steps
// with "…" between. Below it, for a text with no invalid character, the
// comparison lines; otherwise what this program's form reads back as.
// Empty for an empty text.
Explanation explainSteps(const ConversionTrace &trace, const MethodComparison &comparison);

// Whether a conversion is compared with the textbook method: not after an
// invalid character, which the message explains instead, nor for a text too
// long to convert.
bool comparesWithTextbook(const ConversionResult &result);

// Below the step table: both postfix forms, whether the results agree,
// where and why the methods part, and what each form reads back as, with
// its value for a digit expression.
std::vector<std::u16string> comparisonLines(const ConversionTrace &trace, const MethodComparison &comparison);

// Whether the textbook's form is read back beside this program's: only
// where both finished, as after an invalid character, a full stack or a
// text too long this program's form alone is read back.
bool readsTextbookBack(const ConversionResult &result, const MethodComparison *comparison);

// "读回：" and what each form read back means; the textbook's where
// readsTextbookBack says so.
std::u16string readingLine(const ConversionTrace &trace, const MethodComparison *comparison);

// "第 k 步：" and why the methods part at step k; empty where they never
// part.
std::u16string partingLine(const ConversionTrace &trace, const MethodComparison &comparison);

// What the textbook method gives: its postfix form, or why it stopped.
std::u16string textbookOutcome(const TextbookTrace &textbook);

// Why an invalid character shows the message: which it is and where.
std::u16string invalidCharacterLine(const ConversionStep &step);

// Why the message is shown: the first invalid character and its 1-based
// position, or the limit a failed conversion ran into. Empty when the
// conversion succeeded with no invalid character.
Explanation explainMessage(const ConversionTrace &trace);

// Sentences alone, with no table; empty for no sentence.
Explanation explanationOfLines(std::vector<std::u16string> lines);
