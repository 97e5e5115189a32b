#include "window/main_window.h"

#include "engine/comparison.h"
#include "engine/trace.h"
#include "window/explanation.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QString>

namespace {

// A Song/Ming face in the interface's size. SimSun where it exists; on Linux
// the first installed of the faces Debian ships.
QFont interfaceFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Serif CJK SC")});
    font.setPointSizeF(14.25);
    font.setWeight(QFont::Normal);
    return font;
}

QString failureMessage(ConversionFailure failure)
{
    switch (failure) {
    case ConversionFailure::None: break;
    case ConversionFailure::StackFull: return QStringLiteral("栈已满！！");
    case ConversionFailure::InputTooLong: return QStringLiteral("输入过长！！");
    }
    return {};
}

// Decoded once. On a high-density screen the picture drawn at twice the size
// keeps it sharp while it still covers the same 714 x 185 logical pixels.
QPixmap loadBackground(qreal screenRatio)
{
    const bool sharp = screenRatio > 1.0;
    QPixmap picture(sharp ? QStringLiteral(":/background@2x.jpg") : QStringLiteral(":/background.jpg"));
    picture.setDevicePixelRatio(sharp ? 2.0 : 1.0);
    return picture;
}

std::u16string_view toView(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent), background(loadBackground(devicePixelRatioF())), TZ(new QLineEdit(this)),
      TH(new QLineEdit(this)), Crun(new QPushButton(QStringLiteral("转换"), this)), message(new QLabel(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    setFont(interfaceFont());
    resize(605, 186);

    // Fixed places, as drawn against the background; resizing moves nothing.
    TZ->setObjectName(QStringLiteral("TZ"));
    TZ->setGeometry(272, 48, 193, 33);
    TZ->setAccessibleName(QStringLiteral("中缀表达式"));

    TH->setObjectName(QStringLiteral("TH"));
    TH->setGeometry(272, 120, 193, 33);
    TH->setAccessibleName(QStringLiteral("后缀表达式"));
    TH->setReadOnly(true); // still selectable and copyable

    Crun->setObjectName(QStringLiteral("Crun"));
    Crun->setGeometry(496, 144, 105, 33);

    message->setObjectName(QStringLiteral("message"));
    message->setGeometry(480, 48, 129, 33);
    QPalette red = message->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    message->setPalette(red);
    message->setAutoFillBackground(false);

    setTabOrder(TZ, TH);
    setTabOrder(TH, Crun);
    TZ->setFocus();

    connect(Crun, &QPushButton::clicked, this, &Form1::convert);
    connect(TZ, &QLineEdit::returnPressed, Crun, &QPushButton::click);
}

void Form1::paintEvent(QPaintEvent *)
{
    // At its own size from the top-left corner: never stretched.
    QPainter(this).drawPixmap(0, 0, background);
}

void Form1::convert()
{
    TH->clear();
    message->clear();
    const QString input = TZ->text();
    // The traced conversion returns exactly convertInfix's result, and the
    // steps that explain it.
    const std::u16string_view text = toView(input);
    const ConversionTrace trace = traceInfix(text);
    const MethodComparison comparison = compareWithTextbook(text, trace);
    const ConversionResult &result = trace.result;
    if (result.invalidSeen) {
        message->setText(QStringLiteral("输入错误！！"));
        TZ->clear(); // unlike setText(""), Ctrl+Z brings the text back
    }
    TH->setText(QString::fromStdU16String(result.output));
    if (result.failure != ConversionFailure::None)
        message->setText(failureMessage(result.failure));
    attachExplanation(explainSteps(trace, comparison), TH);
    attachExplanation(explainMessage(trace), message);
}

void Form1::attachExplanation(const Explanation &explanation, QWidget *control)
{
    control->setToolTip(explanation.richText);
    control->setAccessibleDescription(explanation.plainText);
}
