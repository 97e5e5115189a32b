// Where the controls sit and how they look: the picture, the font, the colours.

#include "tests/qt/main_window_fixture.h"

#include "words/convert/convert_action.h"
#include "window/qt/background.h"

#include <QFontInfo>
#include <QRawFont>

void MainWindowTest::controlsSitWhereTheyAreDrawn_data()
{
    // The names are object names: the test looks each control up with findChild, so a renamed
    // control fails there before its geometry is compared.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("input box") << "TZ" << QRect(272, 48, 193, 33);
    QTest::newRow("output box") << "TH" << QRect(272, 120, 193, 33);
    QTest::newRow("button") << "Crun" << QRect(496, 144, 105, 33);
    QTest::newRow("message") << "message" << QRect(480, 48, 129, 33);
}

void MainWindowTest::controlsSitWhereTheyAreDrawn()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    const auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(window->size(), QSize(605, 186));
    QCOMPARE(window->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(Crun->text(), QStringLiteral("转换"));
}

void MainWindowTest::resizingMovesNothing()
{
    window->resize(900, 400);
    // A shown window may take its new size only after the window system has answered, so the test
    // waits for it before reading the geometry.
    QTRY_COMPARE(window->size(), QSize(900, 400));
    QCOMPARE(TZ->geometry(), QRect(272, 48, 193, 33));
    QCOMPARE(Crun->geometry(), QRect(496, 144, 105, 33));
}

void MainWindowTest::backgroundIsDrawnAtItsOwnSize()
{
    // Larger both ways than the 714 by 185 picture, which leaves bare window to its right and
    // below it for the last two checks.
    window->resize(800, 300);
    QTRY_COMPARE(window->size(), QSize(800, 300));
    const QImage shown = window->grab().toImage();
    const int ratio = qRound(shown.devicePixelRatio());
    // The picture is asked for at the screen's whole-number ratio, so no scaling blurs the
    // comparison: at ratio 2 it must be 1428 by 370 pixels.
    QImage picture = backgroundPicture(ratio);
    picture.setDevicePixelRatio(ratio);
    QCOMPARE(picture.size(), QSize(714, 185) * ratio);
    // Takes window coordinates and reads the grabbed image in device pixels: at ratio 2, (750,
    // 100) reads pixel (1500, 200).
    auto shownAt = [&](int x, int y) { return shown.pixelColor(QPoint(x, y) * ratio).rgb(); };
    // Pixel for pixel, at the screen's own density: the first caption, and
    // the far corner of the picture.
    const QRect caption(QPoint(51, 41) * ratio, QSize(176, 36) * ratio);
    // 690 + 24 = 714 and 170 + 15 = 185, so this area ends exactly at the picture's last column
    // and row.
    const QRect corner(QPoint(690, 170) * ratio, QSize(24, 15) * ratio);
    for (const QRect &area : {caption, corner})
        QCOMPARE(shown.copy(area), picture.copy(area));
    // Nothing of the picture beyond its own width and height.
    QCOMPARE(shownAt(750, 100), window->palette().color(QPalette::Window).rgb());
    // The picture's rows run from 0 to 184, so y = 185 is the first row below it.
    QCOMPARE(shownAt(100, 185), window->palette().color(QPalette::Window).rgb());
}

void MainWindowTest::captionsAndMessageUseAChineseSongFace()
{
    for (QWidget *control :
         {static_cast<QWidget *>(window.get()), static_cast<QWidget *>(TZ), static_cast<QWidget *>(TH),
          static_cast<QWidget *>(Crun), static_cast<QWidget *>(message)}) {
        QCOMPARE(control->font().pointSizeF(), 14.25);
        QCOMPARE(control->font().weight(), QFont::Normal);
        // value(0) gives an empty string when no family is set, so the comparison fails instead of
        // indexing an empty list.
        QCOMPARE(control->font().families().value(0), QStringLiteral("宋体"));
    }
    // The face actually used must hold the interface's characters, or they
    // would show as boxes.
    const QRawFont used = QRawFont::fromFont(Crun->font());
    for (QChar c : QStringLiteral("转换输入错误！栈已满过长"))
        QVERIFY2(used.supportsCharacter(c), qPrintable(QFontInfo(Crun->font()).family() + " lacks " + c));
}

void MainWindowTest::messageIsRedOnTheBackground()
{
    QCOMPARE(message->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // With autoFillBackground on, the label would paint its own palette colour over the picture
    // behind it.
    QVERIFY(!message->autoFillBackground());
}
