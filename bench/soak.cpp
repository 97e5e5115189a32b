// Soak: 10,000 conversions of random inputs through a real Form1 in one
// process (offscreen), printing resident memory after 1,000 and after
// 10,000. Memory that keeps growing after the first thousand is a leak.

#include "window/qt/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

namespace {

double residentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Mostly short expressions, some with invalid characters, some long enough
// to run into the stack's or the box's limit.
QString randomInput(std::mt19937 &rng)
{
    static const QString alphabet = QStringLiteral("abcxyz0123456789((()))+-*/%  .$中（＋");
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    const int k = kind(rng);
    const qsizetype length = k < 90 ? std::uniform_int_distribution<qsizetype>(0, 40)(rng)
                                    : std::uniform_int_distribution<qsizetype>(100, 40000)(rng);
    QString text(length, u' ');
    for (QChar &c : text)
        c = alphabet[pick(rng)];
    return text;
}

// Resident memory once the allocator has handed its free pages back: what
// the program still holds. glibc keeps freed heap pages around after large
// texts come and go, which raw residency counts as growth.
double heldMiB()
{
    malloc_trim(0);
    return residentMiB();
}

struct Reading {
    double resident = 0;
    double held = 0;
};

Reading read()
{
    Reading r;
    r.resident = residentMiB();
    r.held = heldMiB();
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    auto *TZ = window.findChild<QLineEdit *>(QStringLiteral("TZ"));
    auto *Crun = window.findChild<QPushButton *>(QStringLiteral("Crun"));

    std::mt19937 rng(10000);
    Reading afterThousand;
    for (int i = 1; i <= 10000; ++i) {
        TZ->setText(randomInput(rng));
        Crun->click();
        if (i % 100 == 0)
            QApplication::processEvents();
        if (i == 1000)
            afterThousand = read();
    }
    QApplication::processEvents();
    const Reading afterTenThousand = read();
    const double growth = afterTenThousand.held - afterThousand.held;
    std::printf("%-28s %12s %12s\n", "", "resident MiB", "held MiB");
    std::printf("%-28s %12.2f %12.2f\n", "after 1,000 conversions", afterThousand.resident, afterThousand.held);
    std::printf("%-28s %12.2f %12.2f\n", "after 10,000 conversions", afterTenThousand.resident, afterTenThousand.held);
    std::printf("growth held: %.2f MiB (goal under 1); resident: %.2f MiB\n", growth,
                afterTenThousand.resident - afterThousand.resident);
    return growth < 1.0 ? 0 : 1;
}
