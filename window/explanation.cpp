#include "window/explanation.h"

#include <QStringList>

namespace {

// Steps shown at each end of a long conversion, so the tooltip fits on screen.
constexpr qsizetype shownAtEachEnd = 8;

// A character as a learner can read it: itself, or its code for what would
// not show (controls, lone surrogate halves, other kinds of space).
QString readable(char16_t c)
{
    const QChar ch(c);
    if (c == u' ')
        return QStringLiteral(" ");
    if (ch.isSurrogate() || !ch.isPrint() || ch.isSpace())
        return QStringLiteral("U+%1").arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0')).toUpper();
    return ch;
}

QString quoted(char16_t c)
{
    return QStringLiteral("“%1”").arg(readable(c));
}

QString fromView(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

QString failureReason(ConversionFailure failure)
{
    switch (failure) {
    case ConversionFailure::None: break;
    case ConversionFailure::StackFull:
        return QStringLiteral("运算符栈已满：最多只能有 %1 个未处理的运算符和括号").arg(operatorStackSize - 1);
    case ConversionFailure::InputTooLong: return QStringLiteral("输入过长：最多 %1 个字符").arg(maxInputLength);
    }
    return {};
}

QString describeAction(const ConversionStep &step, ConversionFailure failure)
{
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

struct Row {
    QString number, read, action, stack, output;
};

Row describe(const ConversionStep &step, qsizetype index, ConversionFailure failure)
{
    Row row;
    row.number = QString::number(index + 1);
    row.read = step.action == StepAction::Flush ? QStringLiteral("（结束）") : readable(step.character);
    row.action = describeAction(step, failure);
    row.stack = fromView(step.stack());
    row.output = step.emptiedOutput() ? QStringLiteral("（清空）") : fromView(step.appended());
    return row;
}

QString richRow(const QStringList &cells, const QString &tag)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &cell : cells)
        row += QStringLiteral("<%1>%2</%1>").arg(tag, cell.toHtmlEscaped());
    return row + QStringLiteral("</tr>");
}

} // namespace

Explanation explainSteps(const ConversionTrace &trace)
{
    const auto &steps = trace.steps;
    // Only the flush: nothing was read, nothing to explain.
    if (steps.size() <= 1 && (steps.empty() || steps.front().action == StepAction::Flush))
        return {};

    const auto count = static_cast<qsizetype>(steps.size());
    const bool abridged = count > 2 * shownAtEachEnd + 1;
    Explanation e;
    e.richText = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">") +
                 richRow({QStringLiteral("步骤"), QStringLiteral("读入"), QStringLiteral("动作"),
                          QStringLiteral("运算符栈"), QStringLiteral("输出")},
                         QStringLiteral("th"));
    QStringList lines;
    for (qsizetype i = 0; i < count; ++i) {
        if (abridged && i == shownAtEachEnd) {
            e.richText += richRow({QStringLiteral("…"), {}, {}, {}, {}}, QStringLiteral("td"));
            lines << QStringLiteral("……");
            i = count - shownAtEachEnd;
        }
        const Row r = describe(steps[static_cast<std::size_t>(i)], i, trace.result.failure);
        e.richText += richRow({r.number, r.read, r.action, r.stack, r.output}, QStringLiteral("td"));
        lines << QStringLiteral("步骤 %1：读入 %2；动作：%3；运算符栈 %4；输出 %5")
                     .arg(r.number, r.read, r.action, r.stack, r.output.isEmpty() ? QStringLiteral("无") : r.output);
    }
    e.richText += QStringLiteral("</table>");
    e.plainText = lines.join(QLatin1Char('\n'));
    return e;
}

Explanation explainMessage(const ConversionTrace &trace)
{
    QStringList reasons;
    for (const ConversionStep &step : trace.steps) {
        if (step.action == StepAction::InvalidCharacter) {
            reasons << QStringLiteral("第 %1 个字符%2不是字母、数字或运算符")
                           .arg(QString::number(step.position + 1), quoted(step.character));
            break;
        }
    }
    if (trace.result.failure != ConversionFailure::None)
        reasons << failureReason(trace.result.failure);
    if (reasons.isEmpty())
        return {};
    const QString plain = reasons.join(QLatin1Char('\n'));
    return {QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(plain.toHtmlEscaped()), plain};
}
