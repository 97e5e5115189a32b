/*
 * Words a conversion trace for the window, as HTML for a tooltip and as plain text saying the
 * same. explainSteps walks the steps in order, rebuilding the output as it goes, has describe word
 * each step it shows, and ends with the sentences of comparisonLines. explainMessage picks out the
 * first invalid character and the limit that was hit. The helpers keep no state and return
 * unescaped text; escaping happens only where text enters the HTML, so the plain form never shows
 * entities.
 */
#include "window/explanation.h"

#include <QStringList>

namespace {

// Steps shown at each end of a long conversion, and characters shown of a
// long output, so the tooltip fits on screen.
constexpr qsizetype shownAtEachEnd = 8;
// Counted in UTF-16 units without the “…” put in front, so a shortened output is 41 units long.
constexpr std::size_t shownOutputLength = 40;

// A character as a learner can read it: itself, or its code for what would
// not show (controls, lone surrogate halves, other kinds of space).
QString readable(char16_t c)
{
    const QChar ch(c);
    // The ordinary space must be taken first, or the isSpace test below would turn it into U+0020.
    if (c == u' ')
        return QStringLiteral(" ");
    // A tab becomes U+0009 and a no-break space U+00A0: four hex digits, padded with zeros. Units
    // come one at a time, so each half of a surrogate pair is shown as a code of its own.
    if (ch.isSurrogate() || !ch.isPrint() || ch.isSpace())
        return QStringLiteral("U+%1").arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0')).toUpper();
    return ch;
}

QString quoted(char16_t c)
{
    return QStringLiteral("“%1”").arg(readable(c));
}

// The length is passed along because a view need not end in a zero.
QString fromView(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

QString failureReason(ConversionFailure failure)
{
    switch (failure) {
    case ConversionFailure::None: break;
    // The “#” at the bottom of the stack is neither an operator nor a parenthesis, so the limit
    // told to the reader is one less than the stack's size.
    case ConversionFailure::StackFull:
        return QStringLiteral("运算符栈已满：最多只能有 %1 个未处理的运算符和括号").arg(operatorStackSize - 1);
    case ConversionFailure::InputTooLong: return QStringLiteral("输入过长：最多 %1 个字符").arg(maxInputLength);
    }
    return {};
}

// Puts one step's rule into a sentence. The failure belongs to the conversion as a whole and is
// used only for the step where it stopped.
QString describeAction(const ConversionStep &step, ConversionFailure failure)
{
    // The closing clause for rules that end with the read character going onto the stack, such as
    // “，“+”入栈”. It is empty for “)”, which these rules pop for but do not push; the one case that
    // does push it has its own sentence.
    const QString pushed = step.character == u')' ? QString() : QStringLiteral("，%1入栈").arg(quoted(step.character));
    switch (step.action) {
    case StepAction::OperandCopied: return QStringLiteral("操作数，直接输出");
    case StepAction::OperatorPushed:
        if (step.character == u'(')
            return QStringLiteral("“(”入栈，优先级记为 0，挡住其下的运算符");
        return QStringLiteral("优先级不低于栈顶%1").arg(pushed);
    case StepAction::CloseParenStoredAsBarrier: return QStringLiteral("栈顶优先级为 0，“)”入栈，挡住其下的运算符");
    case StepAction::PoppedToBarrier: return QStringLiteral("优先级低于栈顶：出栈到优先级为 0 的项为止%1").arg(pushed);
    case StepAction::PoppedToBarrierAndDiscardedOpenParen:
        return QStringLiteral("优先级低于栈顶：出栈到优先级为 0 的项为止，弃去“(”%1").arg(pushed);
    case StepAction::InvalidCharacter: return QStringLiteral("不是字母、数字或运算符，清空输出");
    case StepAction::Flush: return QStringLiteral("读完：出栈到优先级为 0 的项为止");
    case StepAction::Failed: return failureReason(failure) + QStringLiteral("，转换停止");
    }
    return {};
}

// The output so far, as TH would show it then; a long one by its last
// characters.
QString outputSoFar(std::u16string_view output)
{
    // An output of 43 units loses its first 3 and keeps the last 40, where the newest characters
    // are.
    if (output.size() <= shownOutputLength)
        return fromView(output);
    return QStringLiteral("…") + fromView(output.substr(output.size() - shownOutputLength));
}

// The cells are unescaped: richRow escapes them for the table, and the plain lines take them as
// they are.
struct Row {
    QString number, read, action, stack, output;
};

// The output passed in must already include this step's effect, just as step.stack() is shown as
// it stands after the step. The index counts from 0, the number shown from 1.
Row describe(const ConversionStep &step, qsizetype index, ConversionFailure failure, std::u16string_view output)
{
    Row row;
    row.number = QString::number(index + 1);
    row.read = step.action == StepAction::Flush ? QStringLiteral("（结束）") : readable(step.character);
    row.action = describeAction(step, failure);
    row.stack = fromView(step.stack());
    // An output that was just emptied is named, so that it can be told from one that has not
    // begun.
    row.output = step.emptiedOutput() ? QStringLiteral("（清空）") : outputSoFar(output);
    return row;
}

// Escaping each cell keeps a “<” or “&” typed in the text from being taken for markup. The tag is
// written as given.
QString richRow(const QStringList &cells, const QString &tag)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &cell : cells)
        row += QStringLiteral("<%1>%2</%1>").arg(tag, cell.toHtmlEscaped());
    return row + QStringLiteral("</tr>");
}

// The value is read only when there was no problem. A new kind of problem without a case here
// would show as nothing.
QString evaluated(const Evaluation &e)
{
    switch (e.problem) {
    case EvaluationProblem::None: return QString::number(e.value);
    case EvaluationProblem::NotNumeric: return QStringLiteral("不是数字表达式");
    case EvaluationProblem::MissingOperand: return QStringLiteral("缺少操作数");
    case EvaluationProblem::LeftoverOperands: return QStringLiteral("多余的操作数");
    case EvaluationProblem::DivisionByZero: return QStringLiteral("除数为零");
    case EvaluationProblem::Overflow: return QStringLiteral("溢出");
    }
    return {};
}

// A postfix form in the comparison, which also shows an empty one.
QString postfixShown(std::u16string_view postfix)
{
    return postfix.empty() ? QStringLiteral("（空）") : outputSoFar(postfix);
}

// What was output before a full stack stopped the conversion is still shown, with a note after it.
// A text that was too long needs no note, as explainSteps leaves out the comparison for it.
QString programOutcome(const ConversionResult &result)
{
    const QString stopped =
        result.failure == ConversionFailure::StackFull ? QStringLiteral("（栈已满，转换停止）") : QString();
    return postfixShown(result.output) + stopped;
}

QString textbookOutcome(const TextbookTrace &textbook)
{
    // The trace must have at least one step, since its last one is read below even when the method
    // succeeded.
    const TextbookResult &r = textbook.result;
    // The step that stopped the method read the culprit, except at the end,
    // where a "(" is left open.
    const char16_t read = textbook.steps.back().character;
    const QString where = QString::number(r.problemPosition + 1);
    switch (r.problem) {
    case TextbookProblem::None: return postfixShown(r.output);
    case TextbookProblem::UnmatchedParenthesis:
        // A last step that read “)” is itself the culprit. Any other last step here is the end of
        // the text, as after “(a”, and the position is then that of the open “(”.
        return QStringLiteral("括号不配对（第 %1 个字符%2）").arg(where, quoted(read == u')' ? u')' : u'('));
    case TextbookProblem::InvalidCharacter:
        // Both values go in with one arg call, so a “%” read from the text cannot be taken for a
        // placeholder. That form takes only strings, which is why the position was made one above.
        return QStringLiteral("第 %1 个字符%2不是字母、数字或运算符").arg(where, quoted(read));
    case TextbookProblem::InputTooLong: return failureReason(ConversionFailure::InputTooLong);
    }
    return {};
}

QString verdict(const MethodComparison &c)
{
    if (c.sameResult) {
        // Equal results do not mean equal paths: a rule other than None says the stacks differed
        // somewhere on the way.
        return c.rule == PartingRule::None ? QStringLiteral("结果：相同，每一步的输出和运算符栈都一样")
                                           : QStringLiteral("结果：相同，但途中两种算法的运算符栈不同");
    }
    // Gives a number only for a form that was evaluated without a problem.
    const auto value = [](const std::optional<Evaluation> &e) {
        return e && e->problem == EvaluationProblem::None ? std::optional(e->value) : std::nullopt;
    };
    // The first test is needed because two empty optionals compare equal: without it, two forms
    // that have no value would be said to have the same one.
    if (value(c.programValue) && value(c.programValue) == value(c.textbookValue))
        return QStringLiteral("结果：不同，但两种后缀表达式的值相同");
    return QStringLiteral("结果：不同");
}

// The operators a flush leaves under the barrier it stopped at: they are
// never output.
QString leftUnder(std::u16string_view stackAfterFlush)
{
    QString operators;
    // Leaves out the “#” at the bottom and the barrier on top: “#+(” has 3 units, so one is taken
    // from index 1, giving “+”. The stack must hold at least “#”, as substr throws when it starts
    // past the end. Parentheses further down are passed over, since only operators are missed in
    // the output.
    for (char16_t c : stackAfterFlush.substr(1, stackAfterFlush.size() - 2))
        if (c != u'(' && c != u')')
            operators += QChar(c);
    return operators;
}

// The program's own rule that made the methods part, in one sentence.
QString partingReason(const ConversionTrace &trace, const MethodComparison &c)
{
    // One index serves both traces, so their steps must correspond one to one up to this point.
    const std::size_t at = c.partingStep;
    const ConversionStep &step = trace.steps[at];
    // The rules depend on the top that the character met, so the stack is taken from before the
    // step. Before the first step it holds only “#”.
    const std::u16string_view before = at == 0 ? std::u16string_view(u"#") : trace.steps[at - 1].stack();
    const QString read = quoted(step.character);
    const QString top = quoted(before.back());
    // What the textbook method output at this same step. For “a-b-c” the second “-” is at index 3:
    // the stack before it is “#-”, and the textbook method outputs the first “-” there, while this
    // program keeps it.
    const QString popped = fromView(c.textbook.appendedAt(at));
    switch (c.rule) {
    case PartingRule::None:
    case PartingRule::InvalidCharacter: break;
    case PartingRule::EqualPriorityStays:
        return QStringLiteral("%1与栈顶%2同级，本程序不出栈，教科书算法先让“%3”出栈").arg(read, top, popped);
    case PartingRule::OpenParenDiscarded:
        return QStringLiteral(
                   "%1优先级低于栈顶%2，本程序出栈到“(”并弃去“(”，教科书算法让“%3”出栈后保留“(”，等“)”来配对")
            .arg(read, top, popped);
    case PartingRule::CloseParenStored:
        return QStringLiteral(
            "“)”遇到栈顶的“(”，本程序把“)”也入栈，当作优先级为 0 的屏障，教科书算法弃去“(”，这对括号就此配对");
    case PartingRule::FlushStopsAtBarrier: {
        // Here the stack after the step is the one that counts: what the flush left on it is what
        // never reaches the output. If no operator is left, the clause about them is dropped.
        const QString under = leftUnder(step.stack());
        return QStringLiteral("读完后本程序出栈到“(”为止%1，教科书算法发现这个“(”没有配对的“)”")
            .arg(under.isEmpty() ? QString() : QStringLiteral("，其下的“%1”不再输出").arg(under));
    }
    case PartingRule::StrayCloseParen:
        // This program meets such a “)” in two ways, depending on the top of its stack, and the
        // step's action tells which one took place.
        return QStringLiteral("“)”前面没有“(”，本程序%1，教科书算法判为括号不配对")
            .arg(step.action == StepAction::CloseParenStoredAsBarrier ? QStringLiteral("把它入栈，当作屏障")
                                                                      : QStringLiteral("照样出栈到栈底"));
    case PartingRule::StackFull:
        return QStringLiteral("运算符栈已有 %1 个未处理的运算符和括号，本程序栈满，转换停止；教科书算法的栈没有上限")
            .arg(operatorStackSize - 1);
    case PartingRule::Unexplained: return QStringLiteral("两种算法的输出或运算符栈从这一步起不同");
    }
    return {};
}

// Below the step table: both postfix forms, whether the results agree,
// where and why the methods part, and the value of each form of a digit
// expression.
QStringList comparisonLines(const ConversionTrace &trace, const MethodComparison &c)
{
    // The order is fixed: both outcomes, the verdict, then the parting step if there is one, then
    // the values.
    QStringList lines{QStringLiteral("本程序：") + programOutcome(trace.result),
                      QStringLiteral("教科书算法：") + textbookOutcome(c.textbook), verdict(c)};
    if (c.rule != PartingRule::None)
        lines << QStringLiteral("第 %1 步：%2").arg(QString::number(c.partingStep + 1), partingReason(trace, c));
    QStringList values;
    // Each value is optional by itself, so the line may hold one of them or both, and is left out
    // when there is neither.
    if (c.programValue)
        values << QStringLiteral("本程序 ") + evaluated(*c.programValue);
    if (c.textbookValue)
        values << QStringLiteral("教科书算法 ") + evaluated(*c.textbookValue);
    if (!values.isEmpty())
        lines << QStringLiteral("求值：") + values.join(QStringLiteral("，"));
    return lines;
}

} // namespace

Explanation explainSteps(const ConversionTrace &trace, const MethodComparison &comparison)
{
    const auto &steps = trace.steps;
    // Only the flush: nothing was read, nothing to explain.
    if (steps.size() <= 1 && (steps.empty() || steps.front().action == StepAction::Flush))
        return {};

    const auto count = static_cast<qsizetype>(steps.size());
    // The extra 1 keeps the gap row from standing in for a single step, which would save no room.
    // So 17 steps are shown whole, while 18 show 8, the gap and 8, hiding two.
    const bool abridged = count > 2 * shownAtEachEnd + 1;
    Explanation e;
    e.richText = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">") +
                 richRow({QStringLiteral("步骤"), QStringLiteral("读入"), QStringLiteral("动作"),
                          QStringLiteral("运算符栈"), QStringLiteral("输出")},
                         QStringLiteral("th"));
    QStringList lines;
    // Every step is replayed to know the output so far; only the shown ones
    // are written out.
    std::u16string output;
    for (qsizetype i = 0; i < count; ++i) {
        const ConversionStep &step = steps[static_cast<std::size_t>(i)];
        // The clearing comes before the appending, and both before the skip below, or the outputs
        // shown after the gap would lack what the hidden steps did.
        if (step.emptiedOutput())
            output.clear();
        output += step.appended();
        // With 20 steps, indexes 8 to 11 are hidden and the gap row is written once, at index 8.
        if (abridged && i >= shownAtEachEnd && i < count - shownAtEachEnd) {
            if (i == shownAtEachEnd) {
                e.richText += richRow({QStringLiteral("…"), {}, {}, {}, {}}, QStringLiteral("td"));
                lines << QStringLiteral("……");
            }
            continue;
        }
        const Row r = describe(step, i, trace.result.failure, output);
        e.richText += richRow({r.number, r.read, r.action, r.stack, r.output}, QStringLiteral("td"));
        // An empty output is spelled out as “无” here, where the table can simply leave its cell
        // blank.
        lines << QStringLiteral("步骤 %1：读入 %2；动作：%3；运算符栈 %4；输出 %5")
                     .arg(r.number, r.read, r.action, r.stack, r.output.isEmpty() ? QStringLiteral("无") : r.output);
    }
    e.richText += QStringLiteral("</table>");
    // An invalid character is explained by the message instead, and a text
    // too long was never converted.
    if (!trace.result.invalidSeen && trace.result.failure != ConversionFailure::InputTooLong) {
        // Each line is escaped before the joining, so that the <br> between them stays markup.
        const QStringList compared = comparisonLines(trace, comparison);
        QStringList escaped;
        for (const QString &line : compared)
            escaped << line.toHtmlEscaped();
        e.richText += QStringLiteral("<p>%1</p>").arg(escaped.join(QStringLiteral("<br>")));
        lines << compared;
    }
    e.plainText = lines.join(QLatin1Char('\n'));
    return e;
}

// Gives up to two reasons, the invalid character first and then the limit, as one conversion may
// have both.
Explanation explainMessage(const ConversionTrace &trace)
{
    QStringList reasons;
    for (const ConversionStep &step : trace.steps) {
        if (step.action == StepAction::InvalidCharacter) {
            reasons << QStringLiteral("第 %1 个字符%2不是字母、数字或运算符")
                           .arg(QString::number(step.position + 1), quoted(step.character));
            // Later invalid characters are left unmentioned; only the first is reported.
            break;
        }
    }
    if (trace.result.failure != ConversionFailure::None)
        reasons << failureReason(trace.result.failure);
    // Both strings stay empty when there is nothing to explain, so a caller can test either one.
    if (reasons.isEmpty())
        return {};
    const QString plain = reasons.join(QLatin1Char('\n'));
    // The reasons are parted by a newline, which HTML would fold into a space without
    // white-space:pre.
    return {QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(plain.toHtmlEscaped()), plain};
}
