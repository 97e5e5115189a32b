// Time from a click on Crun until TH has been repainted with the result,
// for inputs as long as TZ takes: the conversion, its explanations and the
// repaint together, which must fit in one frame (16 ms). Runs on the
// platform the environment names; `make bench` runs it in a real X window
// under Xvfb.

#include "bench/long_inputs.h"
#include "engine/convert.h"
#include "window/qt/main_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

QString longest(std::u16string (*shape)(std::size_t))
{
    return QString::fromStdU16String(shape(maxInputLength));
}

class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

void clickUntilRepainted(benchmark::State &state, const QString &input)
{
    Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never shown");
        return;
    }
    auto *TZ = window.findChild<QLineEdit *>(QStringLiteral("TZ"));
    auto *TH = window.findChild<QLineEdit *>(QStringLiteral("TH"));
    auto *Crun = window.findChild<QPushButton *>(QStringLiteral("Crun"));
    TZ->setText(input);
    PaintWatch watch;
    TH->installEventFilter(&watch);
    for (auto _ : state) {
        watch.painted = false;
        QTest::mouseClick(Crun, Qt::LeftButton);
        // The repaint runs from the event loop; the round that painted TH
        // also put the window on screen.
        while (!watch.painted)
            QCoreApplication::processEvents();
    }
    if (TH->text().isEmpty() || TZ->text() != input)
        state.SkipWithError("the input did not convert");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const auto &[name, input] :
         {std::pair{"operands_only", longest(operandsOnly)}, std::pair{"digit_chain", longest(digitChain)},
          std::pair{"mixed_expression", longest(mixedExpression)}}) {
        benchmark::RegisterBenchmark(name, clickUntilRepainted, input)->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
