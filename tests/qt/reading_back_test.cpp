// Reading back in the practice, by the keys alone: the form read back, 入栈
// by R, the entry typed into the box 结果 after E and graded by Enter, the
// letters typed there kept by the box, each grade shown and heard, the last
// one too, and the end.

#include "tests/qt/main_window_fixture.h"

#include "window/qt/announcer.h"
#include "window/qt/learning_window.h"
#include "window/qt/practice_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Keys typed wherever the focus is, "\n" as Enter and ">" as →.
void typeKeys(const QString &keys)
{
    for (QChar key : keys) {
        QWidget *focus = QApplication::focusWidget();
        if (key == u'\n')
            QTest::keyClick(focus, Qt::Key_Return);
        else if (key == u'>')
            QTest::keyClick(focus, Qt::Key_Right);
        else
            QTest::keyClick(focus, key.toLatin1());
    }
}

} // namespace

void MainWindowTest::readingBackGradesEachStepDoneByKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("practised"); // the keys before D: a method, and its steps graded by →
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("focusAtStart");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("heardAtTheEnd"); // the last step's grade, then the summary
    QTest::newRow("9-3+2 by the textbook, practised to its end, 3-9 for 9-3")
        << "9-3+2"
        << "j>>>>>>"
        << "读回 93-2+（教科书算法的后缀式）"
        << "newProblem" << QStringList{"r", "r", "e-6\n", "r", "e8\n"}
        << QStringList{"对", "对",
                       "不对：操作数顺序反了，先弹出的 3 是右操作数。应为：读入 -：弹出 9 和 3，压入 9-3，值为 6", "对",
                       "对\n读回完成：对 4 / 5 步；教科书算法 9-3+2，值为 8；第 3 步（操作数顺序反了）：读入 -：弹出 9 "
                       "和 3，压入 9-3，值为 6"}
        << "第 5 步对。读回完成：对 4 / 5 步。";
    QTest::newRow("9-3+2 by this program, (3+2)-9 for 9-(3+2)")
        << "9-3+2"
        << "b"
        << "读回 932+-（本程序的后缀式）"
        << "readPushAction" << QStringList{"r", "r", "r", "e5\n", "e-4\n"}
        << QStringList{"对", "对", "对", "对",
                       "不对：操作数顺序反了，先弹出的 3+2 是右操作数。应为：读入 -：弹出 9 和 3+2，压入 9-(3+2)，值为 "
                       "4\n读回完成：对 4 / 5 步；本程序 9-(3+2)，值为 4；第 5 步（操作数顺序反了）：读入 -：弹出 9 "
                       "和 3+2，压入 9-(3+2)，值为 4"}
        << "第 5 步不对：操作数顺序反了，先弹出的 3+2 是右操作数。应为：读入 -：弹出 9 和 3+2，压入 9-(3+2)，值为 "
           "4。读回完成：对 4 / 5 步。";
    // The textbook's begun but not finished: the form TH shows. An entry
    // at an operand is no step, and R then takes it.
    QTest::newRow("a-b+c, the textbook's begun, this program's form, its parentheses left out")
        << "a-b+c"
        << "j>"
        << "读回 abc+-（本程序的后缀式）"
        << "readPushAction" << QStringList{"ea\n", "r", "r", "r", "eb+c\n", "ea-b+c\n"}
        << QStringList{"这一步要按入栈（R）",
                       "对",
                       "对",
                       "对",
                       "对",
                       "不对：少了括号，b+c 要加括号。应为：读入 -：弹出 a 和 b+c，压入 a-(b+c)\n读回完成：对 4 / 5 "
                       "步；本程序 a-(b+c)；第 5 步（少了括号）：读入 -：弹出 a 和 b+c，压入 a-(b+c)"}
        << "第 5 步不对：少了括号，b+c 要加括号。应为：读入 -：弹出 a 和 b+c，压入 a-(b+c)。读回完成：对 4 / 5 "
           "步。本程序 a-(b+c)。第 5 步（少了括号）：读入 -：弹出 a 和 b+c，压入 a-(b+c)";
}

void MainWindowTest::readingBackGradesEachStepDoneByKeys()
{
    QFETCH(QString, text);
    QFETCH(QString, practised);
    QFETCH(QString, heading);
    QFETCH(QString, focusAtStart);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, notes);
    QFETCH(QString, heardAtTheEnd);
    LearningWindow *walk = openPractice(text);
    QVERIFY(walk);
    typeKeys(practised + u'd');
    auto *readingHeading = walk->findChild<QLabel *>(QStringLiteral("readingHeading"));
    QVERIFY(readingHeading->isVisible());
    QCOMPARE(readingHeading->text(), heading);
    auto *readPush = walk->findChild<QPushButton *>(QStringLiteral("readPushAction"));
    // From a conversion's action to 入栈; at a practice's end D leaves it on
    // 换一题, where R works as anywhere.
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAtStart);
    for (const char *hidden : {"outputAction", "popAction", "discardAction", "undoAction", "next"})
        QVERIFY2(!walk->findChild<QPushButton *>(QLatin1String(hidden))->isVisible(), hidden);

    auto *note = walk->findChild<QLabel *>(QStringLiteral("note"));
    auto *result = walk->findChild<QLineEdit *>(QStringLiteral("result"));
    const auto *announcer = window->findChild<Announcer *>();
    QStringList seen;
    for (const QString &step : steps) {
        typeKeys(step);
        seen << note->text();
        // Heard: the grade after the step's number, then the next step.
        QVERIFY2(announcer->sentence().contains(note->text().section(u'\n', 0, 0).section(u'；', 0, 0)),
                 qPrintable(announcer->sentence()));
        if (step.startsWith(u'e') && walk->practice().session().shown().acting) {
            QCOMPARE(QApplication::focusWidget(), readPush);
            QVERIFY(result->text().isEmpty());
        }
    }
    QCOMPARE(seen, notes);
    QVERIFY2(announcer->sentence().startsWith(heardAtTheEnd), qPrintable(announcer->sentence()));
    QCOMPARE(walk->practice().session().shown().method,
             practised.startsWith(u'j') ? PracticeMethod::Textbook : PracticeMethod::Program);
    QVERIFY(walk->practice().session().readingBack());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("newProblem"));
}

void MainWindowTest::readingBackBoxKeepsItsKeysAndRefusesWhatItCannotTake()
{
    LearningWindow *walk = openPractice(QStringLiteral("9-3"));
    QVERIFY(walk);
    typeKeys(QStringLiteral("drr"));
    auto *note = walk->findChild<QLabel *>(QStringLiteral("note"));
    auto *result = walk->findChild<QLineEdit *>(QStringLiteral("result"));
    // The conversion's keys do nothing while reading back.
    const QString before = note->text();
    typeKeys(QStringLiteral("scq"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(note->text(), before);

    typeKeys(QStringLiteral("e"));
    QCOMPARE(QApplication::focusWidget(), result);
    // Letters, Backspace and the arrows are the box's: J and B choose
    // nothing, Backspace takes back nothing but a character.
    typeKeys(QStringLiteral("jbx"));
    QTest::keyClick(result, Qt::Key_Backspace);
    QTest::keyClick(result, Qt::Key_Left);
    QTest::keyClick(result, Qt::Key_Home);
    QCOMPARE(result->text(), QStringLiteral("jb"));
    QCOMPARE(result->cursorPosition(), 0);
    QVERIFY(walk->practice().session().readingBack());
    QCOMPARE(walk->practice().session().shown().method, PracticeMethod::Textbook);
    QTest::keyClick(result, Qt::Key_Return);
    QCOMPARE(note->text(), QStringLiteral("这一步要写出值（整数）"));
    QCOMPARE(window->findChild<Announcer *>()->sentence(), note->text());
    QCOMPARE(result->text(), QStringLiteral("jb"));
    QCOMPARE(QApplication::focusWidget(), result);
    // 计算 by a click grades as Enter does.
    result->setText(QStringLiteral("6"));
    QTest::mouseClick(walk->findChild<QPushButton *>(QStringLiteral("computeAction")), Qt::LeftButton);
    QVERIFY2(note->text().startsWith(QStringLiteral("对\n读回完成：对 3 / 3 步")), qPrintable(note->text()));
    // Esc in the box closes the window, as anywhere in it.
    typeKeys(QStringLiteral("d"));
    typeKeys(QStringLiteral("rre"));
    QCOMPARE(QApplication::focusWidget(), result);
    QTest::keyClick(result, Qt::Key_Escape);
    QVERIFY(!walk->isVisible());
}

// A 25-character text's form, what 换一题 makes, whole in the heading and on
// the text's row, the character read in the row's own face and colour,
// marked by a box clear of the heading; once read, the heading alone names
// it.
void MainWindowTest::readingBackShowsAMadeUpProblemsFormWhole()
{
    LearningWindow *walk = openPractice(QStringLiteral("1-2+3-4+5*6/(7-8)%9-1+2*3"));
    QVERIFY(walk);
    // The textbook's conversion graded to its end (26 steps), then read back.
    typeKeys(QStringLiteral("j") + QString(26, u'>') + QStringLiteral("drrrr"));
    const QString form = QStringLiteral("12-3+4-56*78-/9%+1-23*+");
    auto *heading = walk->findChild<QLabel *>(QStringLiteral("readingHeading"));
    auto *before = walk->findChild<QLabel *>(QStringLiteral("before"));
    auto *read = walk->findChild<QLabel *>(QStringLiteral("read"));
    auto *after = walk->findChild<QLabel *>(QStringLiteral("after"));
    QCOMPARE(heading->text(), QStringLiteral("读回 %1（教科书算法的后缀式）").arg(form));
    QCOMPARE(before->text() + read->text() + after->text(), form);
    QCOMPARE(read->text(), QStringLiteral("+"));
    for (QLabel *part : {heading, before, read, after})
        QVERIFY2(part->fontMetrics().horizontalAdvance(part->text()) <= part->contentsRect().width(),
                 qPrintable(part->text()));
    QCOMPARE(read->font(), before->font());
    QCOMPARE(read->foregroundRole(), before->foregroundRole());
    QVERIFY(!read->autoFillBackground());
    QCOMPARE(read->frameShape(), QFrame::Box);
    QVERIFY(read->geometry().bottom() < heading->geometry().top());

    // Read to its end, no copy of the form is left on the row.
    for (const QChar character : form.mid(4)) {
        if (character.isDigit())
            typeKeys(QStringLiteral("r"));
        else
            typeKeys(QStringLiteral("e0\n"));
    }
    QVERIFY(!walk->practice().session().shown().acting);
    QCOMPARE(before->text() + read->text() + after->text(), QString());
    QVERIFY(!read->isVisible());
}
