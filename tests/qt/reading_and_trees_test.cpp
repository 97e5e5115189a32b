// The walk's last part: both forms read back, and their trees at the last step.

#include "tests/qt/main_window_fixture.h"

#include "window/qt/announcer.h"
#include "window/qt/learning_window.h"
#include "window/qt/practice_view.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_view.h"
#include "window/qt/step_walk_view.h"
#include "window/qt/tree_drawing.h"
#include "words/walk/step_walk.h"

#include <QAccessible>
#include <QApplication>
#include <QSlider>

#include <algorithm>

void MainWindowTest::walkReadsBothFormsBackAfterTheConversion()
{
    LearningWindow *walk = openWalk(QStringLiteral("9-3+2"));
    QVERIFY(walk);
    const StepWalk model(u"9-3+2");
    // The timeline marks where the reading begins, right of the parting.
    auto *readingMark = walk->findChild<QLabel *>(QStringLiteral("readingMark"));
    auto *partingMark = walk->findChild<QLabel *>(QStringLiteral("partingMark"));
    QVERIFY(readingMark->isVisible());
    QCOMPARE(readingMark->text(), QStringLiteral("▲ 读回"));
    QVERIFY(readingMark->x() >= partingMark->x() + partingMark->width());

    // The conversion's last step, then the reading's first, by the keyboard.
    walk->steps().moveTo(6);
    QTest::keyClick(walk->findChild<QSlider *>(QStringLiteral("timeline")), Qt::Key_Right);
    QCOMPARE(walk->steps().current(), std::size_t{7});
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("position"))->text(), QStringLiteral("读回 第 1 / 5 步"));
    QVERIFY(!walk->findChild<QLabel *>(QStringLiteral("read"))->isVisible());
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("programFormRead"))->text(), QStringLiteral("9"));
    QCOMPARE(window->findChild<Announcer *>()->sentence(), QString::fromStdU16String(model.step(7).announcement));

    // One step before the end, each stack holds its whole form's reading
    // and value.
    auto *timeline = walk->findChild<QSlider *>(QStringLiteral("timeline"));
    QTest::keyClick(timeline, Qt::Key_End);
    QTest::keyClick(timeline, Qt::Key_Left);
    auto *programStack = walk->findChild<QWidget *>(QStringLiteral("programStack"));
    auto *textbookStack = walk->findChild<QWidget *>(QStringLiteral("textbookStack"));
    QCOMPARE(programStack->accessibleName(), QStringLiteral("运算数栈"));
    QCOMPARE(programStack->accessibleDescription(), QStringLiteral("运算数栈 2 项，栈顶 3+2 = 5"));

    // End: each stack gives its place to its form's tree, a picture named
    // by its reading and described by where the trees differ.
    QTest::keyClick(timeline, Qt::Key_End);
    const WalkStep last = model.step(model.stepCount());
    auto *programTrees = walk->findChild<TreeDrawing *>(QStringLiteral("programTrees"));
    auto *textbookTrees = walk->findChild<TreeDrawing *>(QStringLiteral("textbookTrees"));
    QVERIFY(programTrees->isVisible() && textbookTrees->isVisible());
    QVERIFY(!programStack->isVisible() && !textbookStack->isVisible());
    QCOMPARE(programTrees->geometry(), programStack->geometry());
    const QString difference = QStringLiteral("本程序：- 的右边是 3+2；教科书算法：+ 的左边是 9-3");
    QCOMPARE(programTrees->accessibleName(), QStringLiteral("表达式树 9-(3+2) = 4"));
    QCOMPARE(textbookTrees->accessibleName(), QStringLiteral("表达式树 9-3+2 = 8"));
    QCOMPARE(programTrees->accessibleDescription(), difference);
    QCOMPARE(QAccessible::queryAccessibleInterface(programTrees)->role(), QAccessible::Graphic);
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("programOutput"))->text(),
             QStringLiteral("本程序 9-(3+2)，值为 4"));
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("note"))->text(), difference);
    QVERIFY(!walk->findChild<QPushButton *>(QStringLiteral("next"))->isEnabled());
    // The marked node, 3+2's "+", is drawn in the highlight's colour in
    // this program's tree: where the words put it, at the tree's scale.
    for (TreeDrawing *trees : {programTrees, textbookTrees}) {
        const auto marked = std::find_if(trees->trees().shapes.begin(), trees->trees().shapes.end(),
                                         [](const TreeShape &shape) { return shape.marked; });
        QVERIFY(marked != trees->trees().shapes.end());
        QCOMPARE(marked->label, trees == programTrees ? u"+" : u"-");
        const double scale = trees->height() / double(logicalPixels(layout::walk::tree::area.height));
        const QPoint inside(int((logicalPixels(marked->box.left) + logicalPixels(marked->box.width) / 4.0) * scale),
                            int((logicalPixels(marked->box.top) + logicalPixels(marked->box.height) / 2.0) * scale));
        QCOMPARE(trees->grab().toImage().pixelColor(inside * trees->devicePixelRatioF()),
                 trees->palette().color(QPalette::Highlight));
    }

    // By the keyboard: Shift+Tab from the timeline reaches each tree above
    // it; a move away from the end hides them and gives the focus back to
    // the timeline.
    QTRY_VERIFY(walk->isActiveWindow());
    timeline->setFocus();
    QTest::keyClick(timeline, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), textbookTrees);
    QTest::keyClick(textbookTrees, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), programTrees);
    QTest::keyClick(programTrees, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), textbookTrees);
    QTest::keyClick(textbookTrees, Qt::Key_Left);
    QVERIFY(!textbookTrees->isVisible());
    QCOMPARE(QApplication::focusWidget(), timeline);
    QVERIFY(programStack->isVisible());

    // Back across the boundary, the operator stacks again.
    QTest::keyClick(timeline, Qt::Key_Home);
    QCOMPARE(programStack->accessibleName(), QStringLiteral("运算符栈"));
    QVERIFY(walk->findChild<QLabel *>(QStringLiteral("read"))->isVisible());
}

void MainWindowTest::walkDrawsBothTreesAtTheLastStep_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("programName");
    QTest::addColumn<QString>("textbookName");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("cut");
    QTest::newRow("the same trees, nothing marked") << "(a+b)*c"
                                                    << "表达式树 (a+b)*c"
                                                    << "表达式树 (a+b)*c" << false << false;
    QTest::newRow("entries left stand in a row") << "a+(b)"
                                                 << "表达式树 2 棵：a、b"
                                                 << "表达式树 a+b" << true << false;
    QTest::newRow("a tree cut below its fourth level") << "1-2+3-4+5"
                                                       << "表达式树 1-(2+(3-(4+5))) = 5"
                                                       << "表达式树 1-2+3-4+5 = 3" << true << true;
}

// Each column's trees in its stack's place, named as the words name them,
// marked where the words mark them.
void MainWindowTest::walkDrawsBothTreesAtTheLastStep()
{
    QFETCH(QString, input);
    LearningWindow *walk = openWalk(input);
    QVERIFY(walk);
    QTest::keyClick(walk->findChild<QSlider *>(QStringLiteral("timeline")), Qt::Key_End);
    const StepWalk model(input.toStdU16String());
    const WalkStep last = model.step(model.stepCount());
    auto *programTrees = walk->findChild<TreeDrawing *>(QStringLiteral("programTrees"));
    auto *textbookTrees = walk->findChild<TreeDrawing *>(QStringLiteral("textbookTrees"));
    QVERIFY(programTrees->isVisible() && textbookTrees->isVisible());
    QTEST(programTrees->accessibleName(), "programName");
    QTEST(textbookTrees->accessibleName(), "textbookName");
    QCOMPARE(programTrees->trees().shapes.size(), last.program.trees->shapes.size());
    const auto anyMarked = [](const TreeDrawing *trees) {
        return std::any_of(trees->trees().shapes.begin(), trees->trees().shapes.end(),
                           [](const TreeShape &shape) { return shape.marked; });
    };
    QTEST(anyMarked(programTrees) || anyMarked(textbookTrees), "marked");
    QTEST(std::any_of(programTrees->trees().shapes.begin(), programTrees->trees().shapes.end(),
                      [](const TreeShape &shape) { return shape.kind == TreeShape::Kind::Cut; }),
          "cut");
    QCOMPARE(programTrees->accessibleDescription(), QString::fromStdU16String(last.program.trees->description));
}
