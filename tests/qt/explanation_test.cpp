// The explanation in the boxes' tooltips, and the comparison with the textbook method.

#include "tests/qt/main_window_fixture.h"

#include "window/qt/learning_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

// Checks how a conversion is explained: the steps and the comparison with the textbook method on
// TH, the reason for an error on message. Each explanation exists twice, as plain lines in the
// accessible description and as markup in the tooltip, and the two must say the same. The data
// rows hold expected pieces, not whole texts, so the tests look for each piece in both forms. The
// last test is about where TH's tooltip opens: on the screen, and clear of the controls in use.
// Positions in the texts count from 1, and the end of the input is a step of its own.
void MainWindowTest::tooltipsExplainTheConversion_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("stepsMention");
    QTest::addColumn<QString>("messageExplanation");

    // Seven characters and the end make eight steps. At step 5 the ")" sends out the "+" and
    // discards the "(", so nothing of the pair is left for the end.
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
    // The step's output reads "（清空）" because the "a" already written is dropped there.
    QTest::newRow("invalid character is named with its place")
        << "a b" << QStringList{"步骤 2：读入 空格；动作：不是字母、数字或运算符，清空输出；运算符栈 #；输出 （清空）"}
        << "第 2 个字符“空格”不是字母、数字或运算符";
    QTest::newRow("a full-width twin is named with the character to type instead")
        << QStringLiteral("（a+b)*c")
        << QStringList{"步骤 1：读入 （；动作：是全角字符，请换成半角的“(”（切换到英文输入），清空输出"}
        << QStringLiteral("第 1 个字符“（”是全角字符，请换成半角的“(”（切换到英文输入）");
    // An override character would reorder the line it is printed in, so the code stands in its
    // place.
    QTest::newRow("invisible characters are shown by their code")
        << QStringLiteral("ab\u202e+") << QStringList{"读入 U+202E"} << "第 3 个字符“U+202E”不是字母、数字或运算符";
    // The paren that no longer fits is character 23: three of "ab+" and the 20th paren, the "+"
    // having used up one place.
    QTest::newRow("stack full names the limit")
        << "ab+" + QString(20, u'(') + "c" << QStringList{"步骤 23：读入 (", "转换停止"}
        << "运算符栈已满：最多只能有 20 个未处理的运算符和括号";
    // Both problems are named, one per line, with the character first; the window's short message
    // names the full stack alone.
    QTest::newRow("stack full after an invalid character names both")
        << "a$b" + QString(21, u'(') << QStringList{}
        << "第 2 个字符“$”不是字母、数字或运算符\n运算符栈已满：最多只能有 20 个未处理的运算符和括号";
    QTest::newRow("empty input leaves only TH's menu named") << "" << QStringList{} << "";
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
    // TH's menu is named last, and alone where nothing was converted.
    const QString menuLine = QStringLiteral("右键本框（或按 Shift+F10、长按）：复制步骤表、逐步演示、练习、测验");
    QCOMPARE(steps.split(u'\n').last(), menuLine);
    // Holds both ways: the menu line stands alone for an empty input, and steps come before it for
    // any other.
    QCOMPARE(steps == menuLine, input.isEmpty());
    QVERIFY(TH->toolTip().endsWith(QStringLiteral("<p>") + menuLine + QStringLiteral("</p>")));
    // None of the inputs has a "<", so one in the plain text could only be markup that slipped in.
    QVERIFY(!steps.contains(u'<'));
    // The tooltip is the same table, as markup.
    if (!input.isEmpty())
        QVERIFY(TH->toolTip().contains(QStringLiteral("<th>运算符栈</th>")));

    QCOMPARE(message->accessibleDescription(), messageExplanation);
    // A tooltip appears exactly when there is something to explain, so no empty one can pop up
    // over the message.
    QCOMPARE(message->toolTip().isEmpty(), messageExplanation.isEmpty());
    // The tooltip is markup, so a line is looked for in its escaped form; quotes and signs could
    // differ otherwise. Splitting an empty explanation would leave one empty line, which is
    // skipped.
    for (const QString &line : messageExplanation.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY(message->toolTip().contains(line.toHtmlEscaped()));
}

void MainWindowTest::thsMenuIsNamedBeforeTheFirstConversion()
{
    const QString menuLine = QStringLiteral("右键本框（或按 Shift+F10、长按）：复制步骤表、逐步演示、练习、测验");
    // Nothing has been converted yet, so the description is this one line, set when the window is
    // made.
    QCOMPARE(TH->accessibleDescription(), menuLine);
    QVERIFY(TH->toolTip().contains(menuLine));
}

void MainWindowTest::longConversionsShowBothEndsOfTheSteps()
{
    TZ->setText(QString(32767, u'a'));
    QTest::mouseClick(Crun, Qt::LeftButton);
    const QStringList lines = TH->accessibleDescription().split(u'\n');
    // Lines with a long output show its last 40 characters after "…", so this line can be found by
    // its exact text.
    const qsizetype tableLines = lines.indexOf(QStringLiteral("本程序：…") + QString(40, u'a'));
    // Eight steps, the gap and eight steps take indexes 0 to 16, so the comparison starts at 17.
    // The steps shown are 1 to 8 and 32761 to 32768, the last being the end.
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

    // This program stacks the "+" over the "-", so it adds first: 9-(3+2) is 4. The textbook pops
    // the "-" first: 6+2 is 8.
    QTest::newRow("a different result, with values")
        << "9-3+2"
        << QStringList{"本程序：932+-", "教科书算法：93-2+", "结果：不同",
                       "第 4 步：“+”与栈顶“-”同级，本程序不出栈，教科书算法先让“-”出栈",
                       "读回：本程序 9-(3+2)，值为 4；教科书算法 9-3+2，值为 8"}
        << "";
    // Letters have no value, so the reading back must stop at the infix form; the absent text
    // makes sure of that.
    QTest::newRow("the same result at every step")
        << "(a+b)*c"
        << QStringList{"教科书算法：ab+c*", "结果：相同，每一步的输出和运算符栈都一样",
                       "读回：本程序 (a+b)*c；教科书算法 (a+b)*c"}
        << "值为";
    // With no operator inside the pair, this program finds the "(" on top and stacks the ")" too.
    // The output "a" is the same, so only the stacks tell the methods apart.
    QTest::newRow("the same result while the stacks part")
        << "(a)"
        << QStringList{"结果：相同，但途中两种算法的运算符栈不同",
                       "第 3 步：“)”遇到栈顶的“(”，本程序把“)”也入栈，当作优先级为 0 "
                       "的屏障，教科书算法弃去“(”，这对括号就此配对"}
        << "";
    // Six characters make the end step 7. This program's end stops at the "(", so its form is
    // "abc+" without the "*".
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
    // 8*(3*2) and (8*3)*2 are both 48, so the forms differ while the values agree; the result line
    // has to say both.
    QTest::newRow("a different postfix with the same value")
        << "(5+3)*(2+1)*2"
        << QStringList{"教科书算法：53+21+*2*", "结果：不同，但两种后缀表达式的值相同",
                       "读回：本程序 (5+3)*((2+1)*2)，值为 48；教科书算法 (5+3)*(2+1)*2，值为 48"}
        << "";
    QTest::newRow("division by zero")
        << "1/0" << QStringList{"读回：本程序 1/0，求值到 1/0 时除数为零；教科书算法 1/0，求值到 1/0 时除数为零"} << "";
    // The ")" stacked over the "(" bars the way to the "+", so the form is "12" and two values
    // remain after reading it.
    QTest::newRow("an operator that never comes out")
        << "1+(2)"
        << QStringList{"读回：本程序的后缀式 12 读完后栈中剩 2 项（1、2），不是一个表达式；教科书算法 1+2，值为 3"}
        << "";
    // The stack holds 20 parens, the 21st stops this program before the "1" is read, and the
    // textbook goes on to the end. The two are then not read back side by side.
    QTest::newRow("the stack filling up: this program's form alone read back")
        << QString(21, u'(') + "1" + QString(21, u')')
        << QStringList{"本程序：（空）（栈已满，转换停止）",
                       "第 21 步：运算符栈已有 20 个未处理的运算符和括号，本程序栈满，转换停止；教科书算法的栈没有上限",
                       "读回：本程序的后缀式为空"}
        << "；教科书算法 1";
    // The spaces drop the "9" but not the stacked "-", which leaves "3-": its "-" finds one
    // operand where it needs two.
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
    // Each line must be a whole line of the description, and appear escaped in the tooltip.
    for (const QString &line : lines) {
        QVERIFY2(described.contains(line), qPrintable(line + " not in:\n" + described.join(u'\n')));
        QVERIFY2(TH->toolTip().contains(line.toHtmlEscaped()), qPrintable(line + " not in the tooltip"));
    }
    // Every text contains the empty string, so a row that forbids nothing has to skip these checks
    // or it would fail.
    if (!absent.isEmpty()) {
        QVERIFY(!TH->accessibleDescription().contains(absent));
        QVERIFY(!TH->toolTip().contains(absent));
    }
}

void MainWindowTest::tooltipStandsInTheWayOfNothing_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("learningWindowOpen");
    QTest::addColumn<bool>("clear"); // of everything, the screen having room; else over none of TH and the focus
    // The window at the screen's top-left, the walk beside it where it fits,
    // else over its right-hand part (at 700 x 500 over TH too, which no
    // pointer then reaches).
    QTest::newRow("700 x 500: no room below the window") << QSize(700, 500) << false << false;
    QTest::newRow("900 x 720: below the window") << QSize(900, 720) << false << true;
    QTest::newRow("900 x 720, the walk open over most of the screen") << QSize(900, 720) << true << false;
    QTest::newRow("1600 x 900: below the window") << QSize(1600, 900) << false << true;
    QTest::newRow("1600 x 900, the walk open: beside it") << QSize(1600, 900) << true << true;
}

void MainWindowTest::tooltipStandsInTheWayOfNothing()
{
    QFETCH(QSize, screen);
    QFETCH(bool, learningWindowOpen);
    QFETCH(bool, clear);
    // Each run has one screen, so it checks the rows made for that size and skips the rest.
    if (window->screen()->geometry().size() != screen)
        QSKIP("a run on a screen of another size checks this");

    LearningWindow *walk = nullptr;
    if (learningWindowOpen) {
        walk = openWalk(QStringLiteral("a*(b+c)-d/e"));
        // Only a window already on screen has a frame that the tooltip can be kept away from.
        QVERIFY(QTest::qWaitForWindowExposed(walk));
    } else {
        convert(QStringLiteral("a*(b+c)-d/e"));
    }
    // Hovering TH, its tooltip opens.
    const QPoint middle = TH->rect().center();
    QTest::mouseMove(TH, middle);
    // The event is sent directly, so the tooltip opens at once and the test need not wait out the
    // hover delay.
    QHelpEvent hover(QEvent::ToolTip, middle, TH->mapToGlobal(middle));
    QApplication::sendEvent(TH, &hover);
    QWidget *tooltip = nullptr;
    // Qt shows tooltips in a private class of its own, so the widget can be found only by class
    // name among the top-level windows.
    for (QWidget *shown : QApplication::topLevelWidgets())
        if (shown->inherits("QTipLabel") && shown->isVisible())
            tooltip = shown;
    QVERIFY(tooltip);
    const QRect place = tooltip->frameGeometry();
    // The available area leaves out taskbars and the like, and the whole tooltip must lie inside
    // it.
    QVERIFY(window->screen()->availableGeometry().contains(place));

    // Gives all places in screen coordinates so that they can be compared: a window with its title
    // bar and borders, a control by its own corner mapped to the screen.
    const auto onScreen = [](const QWidget *widget) {
        return widget->isWindow() ? widget->frameGeometry() : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    // Never over the box under the pointer, nor the control with the focus.
    QVERIFY(!place.intersects(onScreen(TH)));
    // With the walk open the focus may be in that window, so the focused control is asked for and
    // not assumed.
    QVERIFY(!place.intersects(onScreen(QApplication::focusWidget())));
    if (clear) {
        QList<const QWidget *> used{TZ, Crun, message};
        if (walk)
            used.append(walk);
        for (const QWidget *control : used)
            QVERIFY2(!place.intersects(onScreen(control)), qPrintable(control->objectName()));
    }
    // A click on the tooltip goes through to what lies under it.
    QVERIFY(tooltip->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
    // The application has a single tooltip, so it is put away before the next row or test looks
    // for one.
    QToolTip::hideText();
}
