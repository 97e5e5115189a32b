#pragma once

// Explanations in the window's own words: which rule produced each output
// character, and what went wrong and where. Each comes as rich text for a
// tooltip and as plain text for screen readers, telling the same thing.

#include "engine/comparison.h"
#include "engine/trace.h"

#include <QString>

struct Explanation {
    QString richText;
    QString plainText;
};

// The steps as a table: 步骤, 读入, 动作, 运算符栈 and 输出, the output so
// far. A long conversion shows its first and last steps with "…" between.
// Below it, for a text with no invalid character, the comparison with the
// textbook method: both postfix forms, whether they agree, the step where
// the two part and the rule that made them, and for digit expressions the
// value of each form. Empty for an empty text.
Explanation explainSteps(const ConversionTrace &trace, const MethodComparison &comparison);

// Why the message is shown: the first invalid character and its 1-based
// position, or the limit a failed conversion ran into. Empty when the
// conversion succeeded with no invalid character.
Explanation explainMessage(const ConversionTrace &trace);
