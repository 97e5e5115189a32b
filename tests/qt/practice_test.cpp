// The practice: opened from TH's menu, done by the keyboard alone, each step
// graded and heard, the method switched, a new problem typed into TZ, and
// closed with the focus back on TH.

#include "tests/qt/main_window_fixture.h"

#include "window/qt/announcer.h"
#include "window/qt/learning_window.h"
#include "window/qt/practice_view.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_view.h"
#include "window/qt/step_walk_view.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>

namespace {

// Keys typed wherever the focus is in the walk, as a learner types them.
void type(const QString &keys)
{
    for (QChar key : keys) {
        QWidget *focus = QApplication::focusWidget();
        if (key == u'>')
            QTest::keyClick(focus, Qt::Key_Right);
        else if (key == u'<')
            QTest::keyClick(focus, Qt::Key_Backspace);
        else
            QTest::keyClick(focus, key.toLatin1());
    }
}

} // namespace

LearningWindow *MainWindowTest::openPractice(const QString &input)
{
    convert(input);
    const std::unique_ptr<QMenu> menu(window->createOutputMenu());
    QAction *practise = menuAction(*menu, QStringLiteral("practise"));
    if (!practise || !practise->isEnabled())
        return nullptr;
    practise->trigger();
    LearningWindow *walk = window->learningWindow();
    // Keys go where the focus is: in the walk once it is active.
    if (!walk || !QTest::qWaitForWindowExposed(walk) || !QTest::qWaitFor([walk] { return walk->isActiveWindow(); }))
        return nullptr;
    return walk;
}

void MainWindowTest::practiceOpensFromTheMenuWithTheFocusInIt()
{
    convert(QString());
    const std::unique_ptr<QMenu> menu(window->createOutputMenu());
    QAction *practise = menuAction(*menu, QStringLiteral("practise"));
    QVERIFY(practise);
    QCOMPARE(practise->text(), QStringLiteral("练习(&L)"));
    QVERIFY2(practise->isEnabled(), "open with nothing converted: a new problem starts it");

    LearningWindow *walk = openPractice(QStringLiteral("a-b+c"));
    QVERIFY(walk && walk->isVisible() && walk->isOpen(LearningTabId::Practice));
    QVERIFY(walk->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("programAction"))->text().left(6), QStringLiteral("第 1 步："));
    QVERIFY(!walk->findChild<QLabel *>(QStringLiteral("textbookAction"))->isVisible());
    QCOMPARE(window->findChild<Announcer *>()->sentence().left(9), QStringLiteral("练习，教科书算法。"));
}

void MainWindowTest::practiceGradesEachStepDoneByKeys_data()
{
    QTest::addColumn<QString>("method"); // the key that chooses it
    QTest::addColumn<QString>("keys");   // S R C Q, > for 下一步, < for Backspace
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("the textbook, right") << "j"
                                         << "s>r>s>cr>s>c>"
                                         << QStringList{"对", "对",
                                                        "对", "对",
                                                        "对", "对\n练习完成：对 6 / 6 步。按 D 读回刚得到的后缀式"};
    QTest::newRow("the textbook, this program's move at +")
        << "j"
        << "s>r>s>r>s>cc>" // the second C refused: only + is left above #
        << QStringList{"对",
                       "对",
                       "对",
                       "不对（同级不弹出）：“-”出栈，“+”入栈；栈应为 #+，输出应为 ab-（这一步本程序与教科书算法不同）",
                       "对",
                       "对\n练习完成：对 5 / 6 步；第 4 步，读入 "
                       "+：“-”出栈，“+”入栈（这一步本程序与教科书算法不同）。没有看出误"
                       "解：错的几步像是偶然失误。按 D 读回刚得到的后缀式"};
    QTest::newRow("this program, an action taken back")
        << "b"
        << "s>r>s>c<r>s>cc>"
        << QStringList{"对", "对", "对", "对", "对", "对\n练习完成：对 6 / 6 步。按 D 读回刚得到的后缀式"};
    // The last step's grade stands above the summary.
    QTest::newRow("this program, the end left undone")
        << "b"
        << "s>r>s>r>s>>"
        << QStringList{"对",
                       "对",
                       "对",
                       "对",
                       "对",
                       "不对：读完：出栈到优先级为 0 的项为止；栈应为 #，输出应为 "
                       "abc+-（这一步本程序与教科书算法不同）\n练习完成：对 5 / 6 步；第 6 步，读入 "
                       "（结束）：读完：出栈到优先级为 0 "
                       "的项为止（这一步本程序与教科书算法不同）。没有看出误解：错的几步像是偶然失"
                       "误。按 D 读回刚得到的后缀式"};
}

// 同级不弹出 made at each of its three chances is named at each and held
// at the end.
void MainWindowTest::practiceNamesAMistakeMadeAtEachChance()
{
    LearningWindow *walk = openPractice(QStringLiteral("a-b+c-d+e"));
    QVERIFY(walk);
    type(QStringLiteral("j"));
    auto *note = walk->findChild<QLabel *>(QStringLiteral("note"));
    const auto *announcer = window->findChild<Announcer *>();
    int named = 0;
    for (const QString &step : QStringLiteral("s>r>s>r>s>r>s>r>s>c").split(u'>')) {
        type(step + u'>');
        if (note->text().startsWith(QStringLiteral("不对（同级不弹出）：")))
            ++named;
    }
    QCOMPARE(named, 3);
    QVERIFY2(note->text().contains(QStringLiteral("可能的误解：同级不弹出（3 / 3 次）")), qPrintable(note->text()));
    QVERIFY2(announcer->sentence().contains(QStringLiteral("可能的误解：同级不弹出（3 / 3 次）")),
             qPrintable(announcer->sentence()));
}

void MainWindowTest::practiceGradesEachStepDoneByKeys()
{
    QFETCH(QString, method);
    QFETCH(QString, keys);
    QFETCH(QStringList, notes);
    LearningWindow *walk = openPractice(QStringLiteral("a-b+c"));
    QVERIFY(walk);
    type(method);
    auto *note = walk->findChild<QLabel *>(QStringLiteral("note"));
    const auto *announcer = window->findChild<Announcer *>();
    QStringList seen;
    // Each step ends with >; one with nothing done is empty.
    for (const QString &step : keys.chopped(1).split(u'>')) {
        type(step + u'>');
        seen << note->text();
        // Heard as shown: the grade, after the step's number.
        QVERIFY2(announcer->sentence().contains(note->text().section(u'\n', 0, 0).section(u'；', 0, 0)),
                 qPrintable(announcer->sentence()));
    }
    QCOMPARE(seen, notes);
    // At the end both methods' columns, and the focus on 换一题.
    QVERIFY(walk->findChild<QLabel *>(QStringLiteral("textbookAction"))->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("newProblem"));
}

void MainWindowTest::practiceRefusesWhatCannotBeDoneAndChangesNothing()
{
    LearningWindow *walk = openPractice(QStringLiteral("a+b"));
    QVERIFY(walk);
    auto *note = walk->findChild<QLabel *>(QStringLiteral("note"));
    type(QStringLiteral("c"));
    QCOMPARE(note->text(), QStringLiteral("出栈 不能做：栈中只有栈底 #"));
    QCOMPARE(window->findChild<Announcer *>()->sentence(), note->text());
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("programOutput"))->text(), QStringLiteral("输出：（空）"));
    // A text the method cannot convert whole is not practised.
    convert(QStringLiteral("a+(b"));
    QVERIFY(note->text().startsWith(QStringLiteral("不能练习：教科书算法括号不配对")));
    QVERIFY(!walk->findChild<QPushButton *>(QStringLiteral("outputAction"))->isVisible());
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isEnabled());
    type(QStringLiteral("b")); // this program converts it
    QVERIFY(walk->findChild<QPushButton *>(QStringLiteral("outputAction"))->isVisible());
}

void MainWindowTest::practiceNewProblemIsTypedIntoTZAndUndone()
{
    LearningWindow *walk = openPractice(QStringLiteral("a*b"));
    QVERIFY(walk);
    type(QStringLiteral("h"));
    const QString problem = TZ->text();
    QVERIFY(problem != QStringLiteral("a*b"));
    QVERIFY(problem.size() >= 5 && problem.size() <= 9);
    QCOMPARE(TH->text().isEmpty(), false);
    QCOMPARE(fromView(walk->practice().session().text()), problem);
    QVERIFY(walk->isOpen(LearningTabId::Practice));
    // Ctrl+Z in TZ brings the text before back.
    TZ->undo();
    QCOMPARE(TZ->text(), QStringLiteral("a*b"));
    // Pressed, the button hands the focus to the new problem's first action.
    auto *newProblem = walk->findChild<QPushButton *>(QStringLiteral("newProblem"));
    newProblem->setFocus();
    QTest::keyClick(newProblem, Qt::Key_Space);
    QVERIFY(TZ->text() != QStringLiteral("a*b"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("outputAction"));
}

void MainWindowTest::practiceSwitchesWithTheWalkAndClosesToTH()
{
    LearningWindow *walk = openPractice(QStringLiteral("a-b"));
    QVERIFY(walk);
    type(QStringLiteral("z"));
    QVERIFY(!walk->isOpen(LearningTabId::Practice));
    QVERIFY(walk->findChild<QSlider *>(QStringLiteral("timeline"))->isVisible());
    type(QStringLiteral("l"));
    QVERIFY(walk->isOpen(LearningTabId::Practice));
    QVERIFY(!walk->findChild<QSlider *>(QStringLiteral("timeline"))->isVisible());
    // Grown, it is laid out again: the timeline's marks stay away with
    // the timeline.
    const QSize size = walk->size();
    walk->resize(size + QSize(200, 200));
    QVERIFY(!walk->findChild<QLabel *>(QStringLiteral("partingMark"))->isVisible());
    QVERIFY(!walk->findChild<QLabel *>(QStringLiteral("readingMark"))->isVisible());
    walk->resize(size);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!walk->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), TH);
}
