/*
 * Drives a real Form1 with simulated keys, clicks, pastes and menu actions, and reads the results
 * from its widgets, the clipboard and the accessibility interface. A new window is built before
 * each test function and data row and destroyed afterwards, so what one leaves in its widgets
 * cannot reach the next. Many tests go through convert(), which edits the input box and presses
 * the button; openWalk() then triggers the menu entry that opens the step walk. Several expected
 * sentences come from convertAction() and the StepWalk model, which need no window, so those
 * checks compare what the widgets show with what the model says.
 */
#include "window/announcement.h"
#include "window/convert_action.h"
#include "window/qt/announcer.h"
#include "window/qt/chinese_translations.h"
#include "window/qt/main_window.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/step_walk_view.h"
#include "window/qt/tree_drawing.h"
#include "window/step_walk.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <memory>

// Qt Test runs the private slots in the order they are declared; a slot ending in _data fills the
// table of rows for the slot of the same name. The helpers sit in the plain private section so
// that they are not run as tests.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void convertsWithTheButton_data();
    void convertsWithTheButton();
    void repeatedClicksDoNotAccumulate();
    void aClickAfterAnErrorRemovesTheMessage();
    void undoBringsBackTheClearedInput();
    void enterInTheInputBoxConverts();
    void inputTooLongIsReported();
    void outputCanBeSelectedAndCopiedButNotTyped();

    void tooltipsExplainTheConversion_data();
    void tooltipsExplainTheConversion();
    void longConversionsShowBothEndsOfTheSteps();
    void comparesWithTheTextbookMethod_data();
    void comparesWithTheTextbookMethod();

    void pastedHostileTextIsInvalidUnitByUnit_data();
    void pastedHostileTextIsInvalidUnitByUnit();
    void pasteLongerThanTheBoxIsCutAtItsLimit();
    void thousandsOfOpenParensReportStackFull();
    void thousandsOfClicksStayCorrectAndResponsive();

    void outputMenuCopiesAStepTable_data();
    void outputMenuCopiesAStepTable();
    void outputMenuOffersNothingToCopyWithoutAConversion();
    void outputMenuKeepsTheBoxsOwnEntriesInChinese();

    void startsWithFocusInTheInputAndTabsInOrder();
    void controlsSitWhereTheyAreDrawn_data();
    void controlsSitWhereTheyAreDrawn();
    void resizingMovesNothing();
    void backgroundIsDrawnAtItsOwnSize();
    void captionsAndMessageUseAChineseSongFace();
    void messageIsRedOnTheBackground();
    void boxesHaveAccessibleNames();
    void screenReadersHearEveryOutcome();
    void screenReadersHearWhatAnUndoBroughtBack();

    void walkOpensFromTheMenuWithTheFocusInIt();
    void walkMovesByKeysButtonsAndTheTimeline_data();
    void walkMovesByKeysButtonsAndTheTimeline();
    void walkPlaysAStepAtATimeAndPauses();
    void walkClosesWithEscAndGivesTheFocusBackToTH();
    void walkFollowsANewConversionFromItsFirstStep();
    void walkSitsBesideTheWindowClearOfItsControls();
    void walkReadsBothFormsBackAfterTheConversion();
    void walkDrawsBothTreesAtTheLastStep_data();
    void walkDrawsBothTreesAtTheLastStep();
    void walkKeysStillWorkWhenNextReachesTheLastStep();
    void walkGrowsWithItsWindow();

private:
    void convert(const QString &input);
    QAction *menuAction(QMenu &menu, const QString &name);
    StepWalkView *openWalk(const QString &input);

    // Owns the window. The four pointers below are its children and hold only from init() to
    // cleanup().
    std::unique_ptr<Form1> window;
    QLineEdit *TZ = nullptr;
    QLineEdit *TH = nullptr;
    QPushButton *Crun = nullptr;
    QLabel *message = nullptr;
};

namespace {

// The announcer's moments of being shown: a screen reader speaks it as it
// is shown (Qt tells AT-SPI with each show event).
class ShowCounter : public QObject {
public:
    // Qt takes the filter off the watched widget when this object is destroyed, so a counter can
    // be a local variable of a test.
    explicit ShowCounter(QWidget *watched) { watched->installEventFilter(this); }
    // Counts from construction on, so tests compare it with a value taken just before the action
    // they measure.
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // show() on a widget that is already visible sends no such event, so a second count proves
        // that the announcer was hidden in between.
        if (event->type() == QEvent::Show)
            ++shows;
        // False lets the event go on to the widget, which is shown as usual.
        return false;
    }
};

} // namespace

// Runs once, before the first window is built; QTEST_MAIN has created the application by then.
void MainWindowTest::initTestCase()
{
    // As the program does: the boxes' own menu entries in Chinese.
    QVERIFY2(installChineseTranslations(*QCoreApplication::instance()), "Qt's translations are not installed");
}

// Runs before each test and each data row. If a check here fails, Qt Test does not run the test
// itself, so the tests use the four pointers without checking them again.
void MainWindowTest::init()
{
    window = std::make_unique<Form1>();
    window->show();
    // Waits until the window system has put the window on screen; the tests of focus and of places
    // on the screen need a window that is really there.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // findChild() looks by object name and gives null for a name it does not find, so renaming a
    // control in Form1 fails the check below.
    TZ = window->findChild<QLineEdit *>(QStringLiteral("TZ"));
    TH = window->findChild<QLineEdit *>(QStringLiteral("TH"));
    Crun = window->findChild<QPushButton *>(QStringLiteral("Crun"));
    message = window->findChild<QLabel *>(QStringLiteral("message"));
    QVERIFY(TZ && TH && Crun && message);
}

void MainWindowTest::cleanup()
{
    // Runs after a failed test too. The child pointers are invalid from here until the next init()
    // sets them.
    window.reset();
}

void MainWindowTest::convert(const QString &input)
{
    // Selecting and deleting, not setText(), makes this an edit in the box's undo history, as a
    // user's would be; setText() would discard the history.
    TZ->selectAll();
    QTest::keyClick(TZ, Qt::Key_Backspace);
    // The flag holds for text that is ASCII throughout, below 0x80: keyClicks() sends a key for
    // each character and has none for Chinese. For an empty string all_of() is true and nothing is
    // typed.
    bool latin1 = std::all_of(input.begin(), input.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (latin1) {
        QTest::keyClicks(TZ, input);
    } else {
        // Chinese arrives from an input method, as a committed string.
        QInputMethodEvent commit;
        commit.setCommitString(input);
        QApplication::sendEvent(TZ, &commit);
    }
    QTest::mouseClick(Crun, Qt::LeftButton);
}

// In "a + b" each space empties the output but not the operator stack: "a" is lost, "+" waits, "b"
// is put out and "+" follows, giving b+. A full stack alone keeps the input; one that comes after
// an invalid character leaves TZ empty, though the message names the full stack.
void MainWindowTest::convertsWithTheButton_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("messageText");
    QTest::addColumn<QString>("inputAfter");

    const QString error = QStringLiteral("输入错误！！");
    const QString stackFull = QStringLiteral("栈已满！！");
    QTest::newRow("empty input leaves everything empty") << ""
                                                         << ""
                                                         << ""
                                                         << "";
    QTest::newRow("valid input keeps the input") << "a+b*c"
                                                 << "abc*+"
                                                 << ""
                                                 << "a+b*c";
    QTest::newRow("parentheses") << "(a+b)*c"
                                 << "ab+c*"
                                 << ""
                                 << "(a+b)*c";
    QTest::newRow("spaces are invalid and empty the input") << "a + b"
                                                            << "b+" << error << "";
    QTest::newRow("a lone invalid character") << "$"
                                              << "" << error << "";
    QTest::newRow("Chinese text is invalid") << QStringLiteral("甲+乙") << "+" << error << "";
    // "+" takes one of the 20 places, so the twentieth "(" is the one that finds the stack full,
    // and only "ab" has come out by then.
    QTest::newRow("stack full shows the output so far") << "ab+" + QString(20, u'(') + "c"
                                                        << "ab" << stackFull << "ab+" + QString(20, u'(') + "c";
    QTest::newRow("stack full after an invalid character still says stack full")
        << "a b" + QString(21, u'(') << "b" << stackFull << "";
}

void MainWindowTest::convertsWithTheButton()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, messageText);
    QFETCH(QString, inputAfter);

    convert(input);

    QCOMPARE(TH->text(), output);
    QCOMPARE(message->text(), messageText);
    QCOMPARE(TZ->text(), inputAfter);
}

void MainWindowTest::repeatedClicksDoNotAccumulate()
{
    convert(QStringLiteral("a*(b+c)"));
    // Each press must replace TH's text; appended results would read abc+*abc+*abc+*.
    QTest::mouseClick(Crun, Qt::LeftButton);
    QTest::mouseClick(Crun, Qt::LeftButton);
    QCOMPARE(TH->text(), QStringLiteral("abc+*"));
}

void MainWindowTest::aClickAfterAnErrorRemovesTheMessage()
{
    convert(QStringLiteral("a.b"));
    QCOMPARE(message->text(), QStringLiteral("输入错误！！"));
    QCOMPARE(TZ->text(), QString());
    // TZ is empty now, so this press converts nothing and has to clear both the old message and
    // the old output.
    QTest::mouseClick(Crun, Qt::LeftButton);
    QCOMPARE(message->text(), QString());
    QCOMPARE(TH->text(), QString());
}

void MainWindowTest::undoBringsBackTheClearedInput()
{
    convert(QStringLiteral("a + b"));
    QCOMPARE(TZ->text(), QString());
    // A single Ctrl+Z must restore the whole text, so Form1 has to empty TZ by one edit that the
    // undo history records.
    QTest::keyClick(TZ, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TZ->text(), QStringLiteral("a + b"));
}

void MainWindowTest::enterInTheInputBoxConverts()
{
    // The spy counts clicks of Crun: exactly one shows that Enter goes through the button and does
    // not convert twice.
    QSignalSpy clicks(Crun, &QPushButton::clicked);
    QTest::keyClicks(TZ, QStringLiteral("a-b+c"));
    QTest::keyClick(TZ, Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
    // An operator of equal priority does not pop the one below it, so "+" stands above "-" and
    // comes out first.
    QCOMPARE(TH->text(), QStringLiteral("abc+-"));
}

void MainWindowTest::inputTooLongIsReported()
{
    // The box holds at most 32,767 characters, exactly what the conversion
    // accepts; a longer paste is cut there and converts normally.
    QCOMPARE(TZ->maxLength(), 32767);
    // setText() obeys the maximum length as well, so 40,000 characters become 32,767 before the
    // press.
    TZ->setText(QString(40000, u'x'));
    QTest::mouseClick(Crun, Qt::LeftButton);
    QCOMPARE(TH->text(), QString(32767, u'x'));
    QCOMPARE(message->text(), QString());

    // Should the box ever hold more, the refusal is shown, not hidden.
    TZ->setMaxLength(40000);
    // 32,768 characters is the first length that the conversion refuses.
    TZ->setText(QString(32768, u'x'));
    QTest::mouseClick(Crun, Qt::LeftButton);
    QCOMPARE(TH->text(), QString());
    QCOMPARE(message->text(), QStringLiteral("输入过长！！"));
}

void MainWindowTest::outputCanBeSelectedAndCopiedButNotTyped()
{
    convert(QStringLiteral("a+b"));
    TH->setFocus();
    // TH drops typed characters, yet Ctrl+A and Ctrl+C below still work, since a read-only box
    // allows selecting and copying.
    QTest::keyClicks(TH, QStringLiteral("zz"));
    QCOMPARE(TH->text(), QStringLiteral("ab+"));
    QVERIFY(TH->isReadOnly());
    QTest::keyClick(TH, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(TH, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab+"));
}

void MainWindowTest::tooltipsExplainTheConversion_data()
{
    // stepsMention holds pieces of text to look for, while messageExplanation has to match as a
    // whole, with one line for each thing that went wrong.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("stepsMention");
    QTest::addColumn<QString>("messageExplanation");

    QTest::newRow("valid input explains every step") << "(a+b)*c"
                                                     << QStringList{"步骤",
                                                                    "读入",
                                                                    "动作",
                                                                    "运算符栈",
                                                                    "输出",
                                                                    "步骤 5：读入 )",
                                                                    "弃去“(”",
                                                                    "运算符栈 #(+",
                                                                    "步骤 8：读入 （结束）",
                                                                    "运算符栈 #；输出 ab+c*"}
                                                     << "";
    QTest::newRow("invalid character is named with its place")
        << "a b" << QStringList{"步骤 2：读入 空格；动作：不是字母、数字或运算符，清空输出；运算符栈 #；输出 （清空）"}
        << "第 2 个字符“空格”不是字母、数字或运算符";
    QTest::newRow("invisible characters are shown by their code")
        << QStringLiteral("ab\u202e+") << QStringList{"读入 U+202E"} << "第 3 个字符“U+202E”不是字母、数字或运算符";
    // Step 23 is the twentieth "(", after the three characters of "ab+"; the conversion stops
    // there, so "c" has no step.
    QTest::newRow("stack full names the limit")
        << "ab+" + QString(20, u'(') + "c" << QStringList{"步骤 23：读入 (", "转换停止"}
        << "运算符栈已满：最多只能有 20 个未处理的运算符和括号";
    QTest::newRow("stack full after an invalid character names both")
        << "a$b" + QString(21, u'(') << QStringList{}
        << "第 2 个字符“$”不是字母、数字或运算符\n运算符栈已满：最多只能有 20 个未处理的运算符和括号";
    QTest::newRow("empty input leaves no tooltip") << "" << QStringList{} << "";
}

void MainWindowTest::tooltipsExplainTheConversion()
{
    QFETCH(QString, input);
    QFETCH(QStringList, stepsMention);
    QFETCH(QString, messageExplanation);

    convert(input);

    const QString steps = TH->accessibleDescription();
    for (const QString &part : stepsMention)
        QVERIFY2(steps.contains(part), qPrintable(part + " not in:\n" + steps));
    QCOMPARE(TH->toolTip().isEmpty(), input.isEmpty());
    QCOMPARE(steps.isEmpty(), input.isEmpty());
    // The description is read aloud and must be plain text. None of the inputs holds a "<" of its
    // own, so one found here would come from markup.
    QVERIFY(!steps.contains(u'<'));
    // The tooltip is the same table, as markup.
    if (!input.isEmpty())
        QVERIFY(TH->toolTip().contains(QStringLiteral("<th>运算符栈</th>")));

    QCOMPARE(message->accessibleDescription(), messageExplanation);
    QCOMPARE(message->toolTip().isEmpty(), messageExplanation.isEmpty());
    // The tooltip is markup, so each line is looked for in its escaped form. An empty explanation
    // yields no lines and the loop checks nothing.
    for (const QString &line : messageExplanation.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY(message->toolTip().contains(line.toHtmlEscaped()));
}

void MainWindowTest::longConversionsShowBothEndsOfTheSteps()
{
    TZ->setText(QString(32767, u'a'));
    QTest::mouseClick(Crun, Qt::LeftButton);
    const QStringList lines = TH->accessibleDescription().split(u'\n');
    const qsizetype tableLines = lines.indexOf(QStringLiteral("本程序：…") + QString(40, u'a'));
    QCOMPARE(tableLines, 17);
    QVERIFY(lines.first().startsWith(QStringLiteral("步骤 1：")));
    QCOMPARE(lines.at(8), QStringLiteral("……"));
    // The output so far, by its last characters.
    QVERIFY(lines.at(16).startsWith(QStringLiteral("步骤 32768：读入 （结束）")));
    QVERIFY(lines.at(16).endsWith(QStringLiteral("输出 …") + QString(40, u'a')));
    QCOMPARE(TH->toolTip().count(QStringLiteral("<tr>")), 18); // the heading, 16 steps and the gap
}

void MainWindowTest::comparesWithTheTextbookMethod_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("absent");

    // At step 4 "+" meets "-" on the stack. This program puts it on top, giving 932+-, which reads
    // 9-(3+2) = 4; the textbook lets "-" out first, giving 93-2+, which is 8.
    QTest::newRow("a different result, with values")
        << "9-3+2"
        << QStringList{"本程序：932+-", "教科书算法：93-2+", "结果：不同",
                       "第 4 步：“+”与栈顶“-”同级，本程序不出栈，教科书算法先让“-”出栈",
                       "读回：本程序 9-(3+2)，值为 4；教科书算法 9-3+2，值为 8"}
        << "";
    QTest::newRow("the same result at every step")
        << "(a+b)*c"
        << QStringList{"教科书算法：ab+c*", "结果：相同，每一步的输出和运算符栈都一样",
                       "读回：本程序 (a+b)*c；教科书算法 (a+b)*c"}
        << "值为";
    QTest::newRow("the same result while the stacks part")
        << "(a)"
        << QStringList{"结果：相同，但途中两种算法的运算符栈不同",
                       "第 3 步：“)”遇到栈顶的“(”，本程序把“)”也入栈，当作优先级为 0 "
                       "的屏障，教科书算法弃去“(”，这对括号就此配对"}
        << "";
    QTest::newRow("an open paren the textbook finds unmatched")
        << "a*(b+c"
        << QStringList{"教科书算法：括号不配对（第 3 个字符“(”）",
                       "第 7 步：读完后本程序出栈到“(”为止，其下的“*”不再输出，教科书算法发现这个“(”没有配对的“)”"}
        << "";
    QTest::newRow("a stray close paren")
        << "a+b)"
        << QStringList{"教科书算法：括号不配对（第 4 个字符“)”）",
                       "第 4 步：“)”前面没有“(”，本程序照样出栈到栈底，教科书算法判为括号不配对"}
        << "";
    QTest::newRow("a different postfix with the same value")
        << "(5+3)*(2+1)*2"
        << QStringList{"教科书算法：53+21+*2*", "结果：不同，但两种后缀表达式的值相同",
                       "读回：本程序 (5+3)*((2+1)*2)，值为 48；教科书算法 (5+3)*(2+1)*2，值为 48"}
        << "";
    QTest::newRow("division by zero")
        << "1/0" << QStringList{"读回：本程序 1/0，求值到 1/0 时除数为零；教科书算法 1/0，求值到 1/0 时除数为零"} << "";
    // The ")" finds "(" on top and is pushed as a barrier of priority 0. The end pops only down to
    // that barrier, so the "+" below it stays inside and the form is 12: two operands and no
    // operator.
    QTest::newRow("an operator that never comes out")
        << "1+(2)"
        << QStringList{"读回：本程序的后缀式 12 读完后栈中剩 2 项（1、2），不是一个表达式；教科书算法 1+2，值为 3"}
        << "";
    // The absent text starts with the separator that would join a second reading to the first, so
    // it shows that none was appended.
    QTest::newRow("the stack filling up: this program's form alone read back")
        << QString(21, u'(') + "1" + QString(21, u')')
        << QStringList{"本程序：（空）（栈已满，转换停止）",
                       "第 21 步：运算符栈已有 20 个未处理的运算符和括号，本程序栈满，转换停止；教科书算法的栈没有上限",
                       "读回：本程序的后缀式为空"}
        << "；教科书算法 1";
    // Both spaces empty the output, so "9" is gone and the form is 3-, where "-" has a single
    // operand.
    QTest::newRow("an invalid character: no comparison, this program's form alone read back")
        << "9 - 3" << QStringList{"读回：本程序的后缀式 3- 读到第 2 个字符“-”时缺少运算数"} << "教科书算法";
}

void MainWindowTest::comparesWithTheTextbookMethod()
{
    QFETCH(QString, input);
    QFETCH(QStringList, lines);
    QFETCH(QString, absent);

    convert(input);

    const QStringList described = TH->accessibleDescription().split(u'\n');
    for (const QString &line : lines) {
        // On the list, contains() wants a line that is equal from end to end; on the tooltip's
        // string it finds the escaped text anywhere.
        QVERIFY2(described.contains(line), qPrintable(line + " not in:\n" + described.join(u'\n')));
        QVERIFY2(TH->toolTip().contains(line.toHtmlEscaped()), qPrintable(line + " not in the tooltip"));
    }
    // An empty string is contained in every string, so rows that forbid nothing must skip these
    // checks.
    if (!absent.isEmpty()) {
        QVERIFY(!TH->accessibleDescription().contains(absent));
        QVERIFY(!TH->toolTip().contains(absent));
    }
}

void MainWindowTest::pastedHostileTextIsInvalidUnitByUnit_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("output");

    // Building the text from code units with an explicit length lets a row hold a lone surrogate,
    // or a NUL that would otherwise end the string.
    auto units = [](std::initializer_list<char16_t> list) {
        return QString::fromUtf16(list.begin(), qsizetype(list.size()));
    };
    QTest::newRow("lone high surrogate") << units({u'a', u'+', 0xD800, u'b'}) << "b+";
    QTest::newRow("lone low surrogate") << units({0xDC00, u'a', u'*', u'b'}) << "ab*";
    QTest::newRow("NUL") << units({u'a', 0, u'+', u'b'}) << "b+";
    QTest::newRow("bidirectional override") << QStringLiteral("a+\u202Eb\u202C") << "+";
    QTest::newRow("combining mark") << QStringLiteral("a\u0301+b") << "b+";
    QTest::newRow("emoji, two units") << QStringLiteral("a+\U0001F600b") << "b+";
    QTest::newRow("full-width operators") << QStringLiteral("（a＋b）") << "";
    // The full-width bracket empties the output but leaves "*" stacked. "b" comes out, "+" ranks
    // below "*" and so lets it out first, then "c" and "+" follow: b*c+.
    QTest::newRow("full-width between valid parts") << QStringLiteral("a*（b+c") << "b*c+";
    QTest::newRow("tab") << QStringLiteral("a\t+b") << "b+";
    QTest::newRow("line break") << QStringLiteral("a+b\nc") << "c+";
    QTest::newRow("Windows line break") << QStringLiteral("a-b\r\nc*d") << "cd*-";
    QTest::newRow("no-break space") << QStringLiteral("a\u00A0+b") << "b+";
}

void MainWindowTest::pastedHostileTextIsInvalidUnitByUnit()
{
    QFETCH(QString, pasted);
    QFETCH(QString, output);

    // Goes through the clipboard because simulated typing has no keys for such characters.
    QApplication::clipboard()->setText(pasted);
    TZ->paste();
    QCOMPARE(TZ->text(), pasted); // the box keeps what was pasted, unit for unit
    QTest::mouseClick(Crun, Qt::LeftButton);

    QCOMPARE(TH->text(), output);
    QCOMPARE(message->text(), QStringLiteral("输入错误！！"));
    QCOMPARE(TZ->text(), QString());
    QVERIFY(message->accessibleDescription().startsWith(QStringLiteral("第 ")));
}

void MainWindowTest::pasteLongerThanTheBoxIsCutAtItsLimit()
{
    QApplication::clipboard()->setText(QString(40000, u'7'));
    TZ->paste();
    QCOMPARE(TZ->text().size(), 32767);
    QTest::mouseClick(Crun, Qt::LeftButton);
    QCOMPARE(TH->text(), QString(32767, u'7'));
    QCOMPARE(message->text(), QString());
}

void MainWindowTest::thousandsOfOpenParensReportStackFull()
{
    // The 21st "(" finds all 20 places taken and ends the conversion; the 32,746 after it are not
    // read.
    TZ->setText(QString(32767, u'('));
    QTest::mouseClick(Crun, Qt::LeftButton);
    QCOMPARE(message->text(), QStringLiteral("栈已满！！"));
    QCOMPARE(TH->text(), QString());
    QCOMPARE(TZ->text().size(), 32767); // nothing invalid: the input stays
}

void MainWindowTest::thousandsOfClicksStayCorrectAndResponsive()
{
    // A valid text, an invalid one and a full stack take turns, 1,000 times each, so output left
    // over from one press would show up in the next comparison.
    const QString inputs[] = {QStringLiteral("(a+b)*c"), QStringLiteral("a b"), QString(25, u'(')};
    const QString outputs[] = {QStringLiteral("ab+c*"), QStringLiteral("b"), QString()};
    for (int i = 0; i < 3000; ++i) {
        const int which = i % 3;
        TZ->setText(inputs[which]);
        QTest::mouseClick(Crun, Qt::LeftButton);
        QCOMPARE(TH->text(), outputs[which]);
    }
    // The event loop still answers at once.
    bool answered = false;
    // A queued call runs only when the event loop gets to it, so work piled up by the clicks would
    // delay it. The QTRY macro runs the loop while it waits, for up to a second.
    QMetaObject::invokeMethod(
        window.get(), [&answered] { answered = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(answered, 1000);
    TZ->clear();
    // An operator may come before its operands: "+" waits on the stack until "x" is out, giving
    // x+.
    QTest::keyClicks(TZ, QStringLiteral("+x"));
    QTest::keyClick(TZ, Qt::Key_Return);
    QCOMPARE(TH->text(), QStringLiteral("x+"));
}

// Entries are found by object name, since their texts are translated and carry access keys. Only
// the menu's own level is searched, and the result is null if it has no such entry.
QAction *MainWindowTest::menuAction(QMenu &menu, const QString &name)
{
    for (QAction *action : menu.actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

void MainWindowTest::outputMenuCopiesAStepTable_data()
{
    // Text cells are marked as text for spreadsheets.
    const auto textCell = [](const char *text) {
        // The marker's length is passed along with its data, so it need not end in a NUL.
        return QString::fromUtf8(spreadsheetTextCell.data(), static_cast<qsizetype>(spreadsheetTextCell.size())) +
               QString::fromUtf8(text) + QStringLiteral("</td>");
    };
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("plainLines");
    QTest::addColumn<QStringList>("htmlParts");

    // Step 4 is where the two tables differ: here "+" joins "-" on the stack and the output stays
    // ab, while in the next row "-" comes out first and makes it ab-.
    QTest::newRow("this program's steps, then the comparison")
        << "copyProgramSteps"
        << QStringList{"中缀表达式 a-b+c 的转换步骤（本程序）",
                       "步骤\t读入\t动作\t运算符栈\t输出",
                       "1\ta\t操作数，直接输出\t#\ta",
                       "4\t+\t优先级不低于栈顶，“+”入栈\t#-+\tab",
                       "6\t（结束）\t读完：出栈到优先级为 0 的项为止\t#\tabc+-",
                       "",
                       "本程序：abc+-",
                       "教科书算法：ab-c+"}
        << QStringList{"<caption>中缀表达式 a-b+c 的转换步骤（本程序）</caption>", "<th>运算符栈</th>",
                       textCell("abc+-"), "<p>教科书算法：ab-c+</p>"};
    QTest::newRow("the textbook's steps")
        << "copyTextbookSteps"
        << QStringList{"中缀表达式 a-b+c 的转换步骤（教科书算法）", "步骤\t读入\t动作\t运算符栈\t输出",
                       "4\t+\t“-”出栈，“+”入栈\t#+\tab-", "6\t（结束）\t读完：全部出栈\t#\tab-c+"}
        << QStringList{"<caption>中缀表达式 a-b+c 的转换步骤（教科书算法）</caption>", textCell("ab-c+")};
}

void MainWindowTest::outputMenuCopiesAStepTable()
{
    QFETCH(QString, action);
    QFETCH(QStringList, plainLines);
    QFETCH(QStringList, htmlParts);

    convert(QStringLiteral("a-b+c"));
    // The table is of what was converted, not of what TZ holds now.
    QTest::keyClicks(TZ, QStringLiteral("*z"));
    // An earlier copy left on the clipboard could satisfy the checks below, so it is cleared
    // first.
    QApplication::clipboard()->clear();
    // The caller owns the menu that createOutputMenu() returns. It is not opened on screen here;
    // the test triggers its action directly.
    const std::unique_ptr<QMenu> menu(window->createOutputMenu());
    QAction *copy = menuAction(*menu, action);
    QVERIFY(copy && copy->isEnabled());
    copy->trigger();

    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // Whole lines are compared, so a carriage return left before a line feed would make them fail.
    const QStringList lines = copied->text().split(u'\n');
    for (const QString &line : plainLines)
        QVERIFY2(lines.contains(line), qPrintable(line + " not in:\n" + copied->text()));
    QVERIFY(copied->text().endsWith(u'\n'));
    // The same copy carries HTML beside the text, as bytes that are read here as UTF-8.
    const QString html = QString::fromUtf8(copied->data(QStringLiteral("text/html")));
    for (const QString &part : htmlParts)
        QVERIFY2(html.contains(part), qPrintable(part + " not in:\n" + html));
}

void MainWindowTest::outputMenuOffersNothingToCopyWithoutAConversion()
{
    // Each call builds a new menu, so the answer is that of the moment. False can also mean that
    // an entry is missing; the check below that expects true rules this out.
    const auto entriesEnabled = [this] {
        const std::unique_ptr<QMenu> menu(window->createOutputMenu());
        const QAction *program = menuAction(*menu, QStringLiteral("copyProgramSteps"));
        const QAction *textbook = menuAction(*menu, QStringLiteral("copyTextbookSteps"));
        return program && textbook && program->isEnabled() && textbook->isEnabled();
    };
    QVERIFY(!entriesEnabled()); // at start
    convert(QStringLiteral("a$b"));
    QVERIFY(entriesEnabled());               // the invalid text was converted, and can be shown
    QTest::mouseClick(Crun, Qt::LeftButton); // converts the emptied box
    QVERIFY(!entriesEnabled());
}

void MainWindowTest::outputMenuKeepsTheBoxsOwnEntriesInChinese()
{
    convert(QStringLiteral("a+b"));
    const std::unique_ptr<QMenu> menu(window->createOutputMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    // Joining the texts lets the checks count an access key over the whole menu; "|" keeps
    // neighbouring entries from running together.
    const QString all = texts.join(u'|');
    for (const QString &entry :
         {QStringLiteral("复制"), QStringLiteral("全选"), QStringLiteral("复制步骤表（本程序）(&B)"),
          QStringLiteral("复制步骤表（教科书算法）(&J)")})
        QVERIFY2(all.contains(entry), qPrintable(entry + " not in: " + all));
    // "Select All" is Qt's own untranslated text, so finding it would mean that the installed
    // translations did not reach this menu.
    QVERIFY(!all.contains(QStringLiteral("Select All")));
    // Each access key is its own.
    QCOMPARE(all.count(QStringLiteral("(&B)")), 1);
    QCOMPARE(all.count(QStringLiteral("(&J)")), 1);
}

void MainWindowTest::startsWithFocusInTheInputAndTabsInOrder()
{
    // focusWidget() gives null while none of the application's windows is active, so the window
    // has to be activated before the focus is looked at.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), TZ);
    QCOMPARE(TZ->nextInFocusChain(), TH);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), TH);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Crun);
    // NoFocus keeps the label out of the Tab order, which runs from TZ to TH to Crun.
    QCOMPARE(message->focusPolicy(), Qt::NoFocus);
}

void MainWindowTest::controlsSitWhereTheyAreDrawn_data()
{
    // Places are relative to the window's own area of 605 by 186. The button reaches x 601 and y
    // 177 and so just fits, and the message starts at 480, 15 pixels right of the boxes' edge at
    // 465.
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
    // A new size may take effect only after the window system has answered, so the test waits for
    // it before looking at the controls.
    QTRY_COMPARE(window->size(), QSize(900, 400));
    QCOMPARE(TZ->geometry(), QRect(272, 48, 193, 33));
    QCOMPARE(Crun->geometry(), QRect(496, 144, 105, 33));
}

void MainWindowTest::backgroundIsDrawnAtItsOwnSize()
{
    window->resize(800, 300);
    QTRY_COMPARE(window->size(), QSize(800, 300));
    const QImage shown = window->grab().toImage();
    // At a ratio of 2 the picture of double density is expected, 1428 by 370 pixels, and the
    // places below are scaled by the same factor.
    const int ratio = qRound(shown.devicePixelRatio());
    const QImage picture(ratio > 1 ? QStringLiteral(":/background@2x.jpg") : QStringLiteral(":/background.jpg"));
    QCOMPARE(picture.size(), QSize(714, 185) * ratio);
    auto shownAt = [&](int x, int y) { return shown.pixelColor(QPoint(x, y) * ratio).rgb(); };
    // Pixel for pixel, at the screen's own density: the first caption, and
    // the far corner of the picture.
    const QRect caption(QPoint(51, 41) * ratio, QSize(176, 36) * ratio);
    // 690 + 24 = 714 and 170 + 15 = 185, so this area ends exactly at the picture's far corner; a
    // stretched picture would differ here first.
    const QRect corner(QPoint(690, 170) * ratio, QSize(24, 15) * ratio);
    for (const QRect &area : {caption, corner})
        QCOMPARE(shown.copy(area), picture.copy(area));
    // Nothing of the picture beyond its own width and height.
    QCOMPARE(shownAt(750, 100), window->palette().color(QPalette::Window).rgb());
    // Row 185 is the first one below the picture, as rows count from 0, and 750 above lies right
    // of its 714 columns. Both must show the window's colour, so the picture is not tiled either.
    QCOMPARE(shownAt(100, 185), window->palette().color(QPalette::Window).rgb());
}

void MainWindowTest::captionsAndMessageUseAChineseSongFace()
{
    for (QWidget *control :
         {static_cast<QWidget *>(window.get()), static_cast<QWidget *>(TZ), static_cast<QWidget *>(TH),
          static_cast<QWidget *>(Crun), static_cast<QWidget *>(message)}) {
        QCOMPARE(control->font().pointSizeF(), 14.25);
        QCOMPARE(control->font().weight(), QFont::Normal);
        // value(0) gives an empty string when no family is set, which then fails the comparison
        // instead of reading past the end of the list.
        QCOMPARE(control->font().families().value(0), QStringLiteral("宋体"));
    }
    // The face actually used must hold the interface's characters, or they
    // would show as boxes.
    const QRawFont used = QRawFont::fromFont(Crun->font());
    // The font of a widget is a request and may name a face that is not installed; QRawFont stands
    // for the face found for it, so the characters are looked up there.
    for (QChar c : QStringLiteral("转换输入错误！栈已满过长"))
        QVERIFY2(used.supportsCharacter(c), qPrintable(QFontInfo(Crun->font()).family() + " lacks " + c));
}

void MainWindowTest::messageIsRedOnTheBackground()
{
    QCOMPARE(message->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(!message->autoFillBackground());
}

void MainWindowTest::boxesHaveAccessibleNames()
{
    QCOMPARE(TZ->accessibleName(), QStringLiteral("中缀表达式"));
    QCOMPARE(TH->accessibleName(), QStringLiteral("后缀表达式"));
}

void MainWindowTest::screenReadersHearEveryOutcome()
{
    auto *announcerWidget = window->findChild<Announcer *>();
    QAccessibleInterface *announcer = QAccessible::queryAccessibleInterface(announcerWidget);
    QVERIFY(announcer);
    QCOMPARE(announcer->role(), QAccessible::Notification);
    QVERIFY2(announcer->state().invisible, "nothing is announced before the first conversion");
    // Made while the announcer is still hidden, so the first conversion's show is counted like the
    // later ones.
    const ShowCounter shown(announcerWidget);
    // The same error twice in a row is said twice; TZ's description says why
    // the message shows while it does.
    const QString inputs[] = {QStringLiteral("9-3+2*4"), QStringLiteral("a b"), QStringLiteral("a b"), QString()};
    for (const QString &input : inputs) {
        const ConvertOutcome outcome = convertAction(input.toStdU16String());
        const int shows = shown.shows;
        convert(input);
        QCOMPARE(announcer->text(QAccessible::Name), QString::fromStdU16String(outcome.announcement));
        // Exactly one more show for each press, also when the sentence is the same as before:
        // setting an equal name again would give a screen reader nothing new to speak.
        QCOMPARE(shown.shows, shows + 1);
        // The empty last input has no reason to give, so the description left by the error before
        // it must be gone.
        QCOMPARE(TZ->accessibleDescription(), QString::fromStdU16String(outcome.reason.plainText));
    }
}

void MainWindowTest::screenReadersHearWhatAnUndoBroughtBack()
{
    auto *announcerWidget = window->findChild<Announcer *>();
    QAccessibleInterface *announcer = QAccessible::queryAccessibleInterface(announcerWidget);
    const ShowCounter shown(announcerWidget);
    convert(QStringLiteral("a + b"));
    // The conversion has already announced its own outcome, so the count is taken after it and
    // only the undo adds to it.
    const int shows = shown.shows;
    QTest::keyClick(TZ, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TZ->text(), QStringLiteral("a + b"));
    QCOMPARE(announcer->text(QAccessible::Name), QString::fromStdU16String(undoAnnouncement(u"a + b")));
    QCOMPARE(shown.shows, shows + 1);
    // Nothing left to undo: nothing said.
    while (TZ->isUndoAvailable())
        TZ->undo();
    // The undo() calls in the loop may have announced something themselves, so the count is taken
    // again and only the Ctrl+Z on a used-up history is measured.
    const int showsWhenNothingIsLeft = shown.shows;
    QTest::keyClick(TZ, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.shows, showsWhenNothingIsLeft);
}

// Converts the input, then triggers the entry that opens the walk. The result is null when that
// entry is missing or disabled, as it is before a conversion. The menu is destroyed on return,
// while the view stays open.
StepWalkView *MainWindowTest::openWalk(const QString &input)
{
    convert(input);
    const std::unique_ptr<QMenu> menu(window->createOutputMenu());
    QAction *walk = menuAction(*menu, QStringLiteral("walkSteps"));
    if (!walk || !walk->isEnabled())
        return nullptr;
    walk->trigger();
    return window->stepWalk();
}

void MainWindowTest::walkOpensFromTheMenuWithTheFocusInIt()
{
    // Nothing to walk before a conversion.
    const std::unique_ptr<QMenu> before(window->createOutputMenu());
    QAction *entry = menuAction(*before, QStringLiteral("walkSteps"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("逐步演示(&Z)"));
    QVERIFY(!entry->isEnabled());

    StepWalkView *walk = openWalk(QStringLiteral("a-b+c"));
    QVERIFY(walk);
    QVERIFY(QTest::qWaitForWindowExposed(walk));
    // The window system activates the new window in its own time, and the focus is only meaningful
    // once it has, so the test waits here.
    QTRY_VERIFY(walk->isActiveWindow());
    QVERIFY(walk->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(walk->accessibleName(), QStringLiteral("逐步演示"));
    QVERIFY(walk->windowFlags() & Qt::Tool); // no taskbar entry of its own
    QCOMPARE(walk->current(), std::size_t{1});
    // Five characters and the end make 6 steps, and positions count from 1.
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("position"))->text(), QStringLiteral("转换 第 1 / 6 步"));
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("read"))->text(), QStringLiteral("a"));
    // Opening the walk announces its first step in place of the conversion's outcome; the expected
    // sentence comes from a model built on the same text.
    QCOMPARE(window->findChild<Announcer *>()->sentence(),
             QString::fromStdU16String(StepWalk(u"a-b+c").step(1).announcement));
    // Form1 keeps its size and its controls.
    QCOMPARE(window->size(), QSize(605, 186));
}

void MainWindowTest::walkMovesByKeysButtonsAndTheTimeline_data()
{
    // The last step is 11: 6 for the conversion and one for each of the five characters of abc+-.
    // The timeline goes to 4, where "+" meets "-" and the two methods treat it differently.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    // From step 3 of 6, then 5 of reading the forms back.
    QTest::newRow("right arrow") << "Right" << 4;
    QTest::newRow("left arrow") << "Left" << 2;
    QTest::newRow("home") << "Home" << 1;
    QTest::newRow("end: the reading's last step") << "End" << 11;
    QTest::newRow("next button") << "next" << 4;
    QTest::newRow("previous button") << "previous" << 2;
    QTest::newRow("timeline dragged to the parting step") << "timeline" << 4;
}

void MainWindowTest::walkMovesByKeysButtonsAndTheTimeline()
{
    QFETCH(QString, how);
    QFETCH(int, expected);
    StepWalkView *walk = openWalk(QStringLiteral("a-b+c"));
    QVERIFY(walk);
    // Step 3 has room on both sides, so moves back and moves on can both be seen.
    walk->moveTo(3);
    auto *slider = walk->findChild<QSlider *>(QStringLiteral("timeline"));
    auto *next = walk->findChild<QPushButton *>(QStringLiteral("next"));
    // The keys act wherever the focus is in the walk: on the timeline,
    // whose own keys would otherwise take them.
    slider->setFocus();
    const QHash<QString, Qt::Key> keys = {{QStringLiteral("Right"), Qt::Key_Right},
                                          {QStringLiteral("Left"), Qt::Key_Left},
                                          {QStringLiteral("Home"), Qt::Key_Home},
                                          {QStringLiteral("End"), Qt::Key_End}};
    // The row names a key, the timeline, or else the object name of a button. setValue() stands
    // for dragging, since both make the slider report a changed value.
    if (keys.contains(how))
        QTest::keyClick(slider, keys.value(how));
    else if (how == QStringLiteral("timeline"))
        slider->setValue(expected);
    else
        QTest::mouseClick(walk->findChild<QPushButton *>(how), Qt::LeftButton);
    QCOMPARE(walk->current(), std::size_t(expected));
    const WalkStep step = StepWalk(u"a-b+c").step(static_cast<std::size_t>(expected));
    // The slider has to follow moves made by keys and buttons too, not only its own.
    QCOMPARE(slider->value(), expected);
    QCOMPARE(slider->accessibleName(), QString::fromStdU16String(StepWalk(u"a-b+c").timelineText(step.number)));
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("note"))->text(), QString::fromStdU16String(step.note));
    QCOMPARE(window->findChild<Announcer *>()->sentence(), QString::fromStdU16String(step.announcement));
    QCOMPARE(next->isEnabled(), expected < 11);
}

void MainWindowTest::walkPlaysAStepAtATimeAndPauses()
{
    StepWalkView *walk = openWalk(QStringLiteral("(a+b)*c"));
    QVERIFY(walk);
    auto *play = walk->findChild<QPushButton *>(QStringLiteral("play"));
    // At 20 ms a step the whole walk of 13 steps plays in about a quarter of a second.
    walk->setPlayInterval(20);
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(walk->playing());
    QCOMPARE(play->text(), QStringLiteral("暂停"));
    QTRY_VERIFY(walk->current() >= 3);
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!walk->playing());
    QCOMPARE(play->text(), QStringLiteral("播放"));
    // With the timer still running, the walk would move on by about five steps during the 100 ms,
    // or to its end.
    const std::size_t paused = walk->current();
    QTest::qWait(100);
    QCOMPARE(walk->current(), paused);

    // Played to the end, through the conversion's 8 steps and on through
    // the 5 of reading both forms back, it stops there; any other move
    // stops it too.
    QTest::mouseClick(play, Qt::LeftButton);
    // (a+b)*c has seven characters and the end, 8 steps, and its form ab+c* has five characters to
    // read back, so the walk ends at 13.
    QTRY_COMPARE(walk->current(), std::size_t{13});
    QTRY_VERIFY(!walk->playing());
    QTest::mouseClick(play, Qt::LeftButton); // from the end, again from the start
    QCOMPARE(walk->current(), std::size_t{1});
    QTest::keyClick(walk->findChild<QSlider *>(QStringLiteral("timeline")), Qt::Key_End);
    QVERIFY(!walk->playing());
    QCOMPARE(play->text(), QStringLiteral("播放"));
}

void MainWindowTest::walkClosesWithEscAndGivesTheFocusBackToTH()
{
    StepWalkView *walk = openWalk(QStringLiteral("a+(b)"));
    QVERIFY(walk);
    QTRY_VERIFY(walk->isActiveWindow());
    // Sent to whichever widget has the focus, since Esc must close the walk from there and not
    // just from one control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!walk->isVisible());
    // Hiding the walk only asks for the main window to become active; the window system may take a
    // moment, and focusWidget() is meaningful only after that.
    QTRY_VERIFY(window->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), TH);

    // The close button does the same.
    walk = openWalk(QStringLiteral("a+(b)"));
    QTRY_VERIFY(walk->isActiveWindow());
    QTest::mouseClick(walk->findChild<QPushButton *>(QStringLiteral("close")), Qt::LeftButton);
    QVERIFY(!walk->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), TH);
}

void MainWindowTest::walkFollowsANewConversionFromItsFirstStep()
{
    StepWalkView *walk = openWalk(QStringLiteral("a-b+c"));
    QVERIFY(walk);
    // The conversion takes steps 1 to 6, so 9 is the third step of the reading, where the labels
    // for the forms are visible. That gives the new conversion something to hide.
    walk->moveTo(9); // reading the forms back
    QVERIFY(walk->findChild<QLabel *>(QStringLiteral("programFormRead"))->isVisible());
    convert(QStringLiteral("a b"));
    // At the new conversion's first step, this program's steps alone; the
    // conversion itself is what is said.
    QVERIFY(walk->isVisible());
    QCOMPARE(walk->current(), std::size_t{1});
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("position"))->text(), QStringLiteral("转换 第 1 / 4 步"));
    QVERIFY(!walk->findChild<QLabel *>(QStringLiteral("programFormRead"))->isVisible());
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("read"))->text(), QStringLiteral("a"));
    // The announcer keeps one sentence, so announcing the new first step as well would replace the
    // outcome before it was heard.
    QCOMPARE(window->findChild<Announcer *>()->sentence(),
             QString::fromStdU16String(convertAction(u"a b").announcement));
    walk->moveTo(2);
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("note"))->text(),
             QStringLiteral("第 2 个字符“空格”不是字母、数字或运算符"));
    // TZ was emptied: a conversion of nothing leaves nothing to walk.
    QTest::mouseClick(Crun, Qt::LeftButton);
    QVERIFY(!walk->isVisible());
}

void MainWindowTest::walkSitsBesideTheWindowClearOfItsControls()
{
    StepWalkView *walk = openWalk(QStringLiteral("a*(b+c)"));
    QVERIFY(walk);
    QVERIFY(QTest::qWaitForWindowExposed(walk));
    const QRect screen = walk->screen()->availableGeometry();
    const QRect form = window->frameGeometry();
    // The test is skipped only when both directions are too small; enough room in either one lets
    // the walk stand clear of the window.
    if (screen.width() < form.width() + walk->width() && screen.height() < form.height() + walk->height())
        QSKIP("the screen holds the window and the walk neither side by side nor one above the other");
    const QRect walkPlace = walk->frameGeometry();
    for (QWidget *control : {static_cast<QWidget *>(TZ), static_cast<QWidget *>(TH), static_cast<QWidget *>(Crun),
                             static_cast<QWidget *>(message)}) {
        // A control's own geometry is relative to its parent; mapToGlobal() turns it into screen
        // coordinates, the ones frameGeometry() uses for the walk with its title bar and borders.
        const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(!walkPlace.intersects(place), qPrintable(control->objectName()));
    }
    QVERIFY(walk->screen()->availableGeometry().contains(walkPlace));
}

void MainWindowTest::walkReadsBothFormsBackAfterTheConversion()
{
    StepWalkView *walk = openWalk(QStringLiteral("9-3+2"));
    QVERIFY(walk);
    const StepWalk model(u"9-3+2");
    // The timeline marks where the reading begins, right of the parting.
    auto *readingMark = walk->findChild<QLabel *>(QStringLiteral("readingMark"));
    auto *partingMark = walk->findChild<QLabel *>(QStringLiteral("partingMark"));
    QVERIFY(readingMark->isVisible());
    QCOMPARE(readingMark->text(), QStringLiteral("▲ 读回"));
    // The two marks may touch but must not overlap, or their texts would be drawn over each other.
    QVERIFY(readingMark->x() >= partingMark->x() + partingMark->width());

    // The conversion's last step, then the reading's first, by the keyboard.
    walk->moveTo(6);
    // Moving from 6 to 7 crosses from the conversion to the reading: the position counts from 1
    // again, out of the five characters of 932+-, and the label for the character read gives way
    // to those for the forms.
    QTest::keyClick(walk->findChild<QSlider *>(QStringLiteral("timeline")), Qt::Key_Right);
    QCOMPARE(walk->current(), std::size_t{7});
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("position"))->text(), QStringLiteral("读回 第 1 / 5 步"));
    QVERIFY(!walk->findChild<QLabel *>(QStringLiteral("read"))->isVisible());
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("programFormRead"))->text(), QStringLiteral("9"));
    QCOMPARE(window->findChild<Announcer *>()->sentence(), QString::fromStdU16String(model.step(7).announcement));

    // One step before the end, each stack holds its whole form's reading
    // and value.
    auto *timeline = walk->findChild<QSlider *>(QStringLiteral("timeline"));
    QTest::keyClick(timeline, Qt::Key_End);
    QTest::keyClick(timeline, Qt::Key_Left);
    // Step 10 of 11 has read 932+, so this program's stack holds 9 and 3+2, and only "-" is still
    // to come.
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
    // A hidden widget keeps its geometry, so the tree's place can still be compared with that of
    // the stack it replaces.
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
        // In 9-(3+2) the marked node is the "+" to the right of "-"; in 9-3+2 it is the "-" to the
        // left of "+". These are the nodes that the description names.
        QCOMPARE(marked->label, trees == programTrees ? u"+" : u"-");
        // The shapes are placed in an area of fixed size; the widget's height over that area's
        // height turns their places into the widget's pixels.
        const double scale = trees->height() / double(logicalPixels(layout::walk::tree::area.height));
        // A quarter of the way across and halfway down is inside the node but off its middle,
        // where the label could cover the fill.
        const QPoint inside(int((logicalPixels(marked->box.left) + logicalPixels(marked->box.width) / 4.0) * scale),
                            int((logicalPixels(marked->box.top) + logicalPixels(marked->box.height) / 2.0) * scale));
        // grab() returns device pixels, so on a dense screen the point has to be multiplied by the
        // pixel ratio.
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
    // Left goes back from step 11 to 10, which hides the trees along with the one that has the
    // focus. A hidden widget cannot keep the focus, so it has to be handed to a known place, or
    // the keys would stop working.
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
    QTest::newRow("the same trees, nothing marked")
        << "(a+b)*c" << "表达式树 (a+b)*c" << "表达式树 (a+b)*c" << false << false;
    // This program stacks ")" as a barrier, so the "+" below it does not come out. The form is ab,
    // which leaves two trees of a single operand each.
    QTest::newRow("entries left stand in a row") << "a+(b)" << "表达式树 2 棵：a、b" << "表达式树 a+b" << true << false;
    // With equal priorities not popping, each operator nests to the right: 4+5 = 9, 3-9 = -6, 2-6
    // = -4 and 1+4 = 5. That makes five levels, one too many to draw. The textbook works from left
    // to right and gets 3.
    QTest::newRow("a tree cut below its fourth level")
        << "1-2+3-4+5" << "表达式树 1-(2+(3-(4+5))) = 5" << "表达式树 1-2+3-4+5 = 3" << true << true;
}

// Each column's trees in its stack's place, named as the words name them,
// marked where the words mark them.
void MainWindowTest::walkDrawsBothTreesAtTheLastStep()
{
    QFETCH(QString, input);
    StepWalkView *walk = openWalk(input);
    QVERIFY(walk);
    QTest::keyClick(walk->findChild<QSlider *>(QStringLiteral("timeline")), Qt::Key_End);
    const StepWalk model(input.toStdU16String());
    const WalkStep last = model.step(model.stepCount());
    auto *programTrees = walk->findChild<TreeDrawing *>(QStringLiteral("programTrees"));
    auto *textbookTrees = walk->findChild<TreeDrawing *>(QStringLiteral("textbookTrees"));
    QVERIFY(programTrees->isVisible() && textbookTrees->isVisible());
    QTEST(programTrees->accessibleName(), "programName");
    QTEST(textbookTrees->accessibleName(), "textbookName");
    // The widget must draw as many shapes as the model lays out, so none is lost or added on the
    // way.
    QCOMPARE(programTrees->trees().shapes.size(), last.program.trees->shapes.size());
    const auto anyMarked = [](const TreeDrawing *trees) {
        return std::any_of(trees->trees().shapes.begin(), trees->trees().shapes.end(),
                           [](const TreeShape &shape) { return shape.marked; });
    };
    // The difference may be marked in one column alone, so a mark in either is enough. The cut is
    // looked for only in this program's tree.
    QTEST(anyMarked(programTrees) || anyMarked(textbookTrees), "marked");
    QTEST(std::any_of(programTrees->trees().shapes.begin(), programTrees->trees().shapes.end(),
                      [](const TreeShape &shape) { return shape.kind == TreeShape::Kind::Cut; }),
          "cut");
    QCOMPARE(programTrees->accessibleDescription(), QString::fromStdU16String(last.program.trees->description));
}

void MainWindowTest::walkKeysStillWorkWhenNextReachesTheLastStep()
{
    StepWalkView *walk = openWalk(QStringLiteral("a+b"));
    QVERIFY(walk);
    QTRY_VERIFY(walk->isActiveWindow());
    auto *next = walk->findChild<QPushButton *>(QStringLiteral("next"));
    next->setFocus();
    // The loop ends because the button is disabled at the last step, the seventh for a+b: four for
    // the conversion and three for reading ab+ back. Disabling a button takes the focus from it,
    // and the checks below are about where the focus goes then.
    while (next->isEnabled())
        QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(walk->current(), walk->findChild<QSlider *>(QStringLiteral("timeline"))->maximum());
    QVERIFY(walk->isAncestorOf(QApplication::focusWidget())); // not lost with 下一步
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(walk->current(), std::size_t{1});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!walk->isVisible());
}

void MainWindowTest::walkGrowsWithItsWindow()
{
    StepWalkView *walk = openWalk(QStringLiteral("a-b+c"));
    QVERIFY(walk);
    walk->moveTo(4);
    auto *stack = walk->findChild<QWidget *>(QStringLiteral("programStack"));
    auto *note = walk->findChild<QLabel *>(QStringLiteral("note"));
    // Measured at the size the walk opens with, as the yardstick for growing and for coming back.
    const int stackHeight = stack->height();
    const qreal notePoints = note->font().pointSizeF();
    // Nothing is smaller than the window's own font.
    QVERIFY(notePoints >= window->font().pointSizeF());
    QVERIFY(walk->windowFlags() & Qt::WindowMaximizeButtonHint);
    walk->resize(1800, 1000); // as a teacher maximises it on a projector's screen
    QTRY_VERIFY(stack->height() >= 2 * stackHeight);
    QVERIFY(note->font().pointSizeF() >= 2 * notePoints);
    QVERIFY(walk->rect().contains(stack->geometry()));
    QVERIFY(walk->rect().contains(walk->findChild<QPushButton *>(QStringLiteral("close"))->geometry()));
    // Back to its default size, and no smaller.
    walk->resize(100, 100);
    // A size of 100 by 100 is below the window's minimum, so it stops there. Getting exactly the
    // first height back shows that the scale follows from the window's size and does not build up
    // from one resize to the next.
    QTRY_COMPARE(stack->height(), stackHeight);
}

// Supplies main(), which creates the QApplication and runs the class's tests. The class with
// Q_OBJECT is defined in this source file, so the code that moc makes for it is included below,
// where the class is known.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
