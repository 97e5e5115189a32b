// TH's menu and the step tables it copies.

#include "tests/qt/main_window_fixture.h"

#include "window/qt/announcer.h"
#include "window/qt/learning_window.h"
#include "words/walk_layout.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMimeData>

// Checks what can be copied out of a conversion: the step tables from TH's menu, and a picture of
// a step from the learning window. A menu is built anew by createOutputMenu for each look, belongs
// to the caller, and reflects the conversion last made, not the text now in TZ. Its entries put a
// table on the clipboard twice, as tab-separated lines and as HTML, and both are checked. The
// tests share the system clipboard, so those that copy clear it first.
void MainWindowTest::outputMenuCopiesAStepTable_data()
{
    // Text cells are marked as text for spreadsheets.
    const auto textCell = [](const char *text) {
        // The shared constant opens the cell and only the closing tag is added here, so the
        // expected markup follows that constant if it changes.
        return QString::fromUtf8(spreadsheetTextCell.data(), static_cast<qsizetype>(spreadsheetTextCell.size())) +
               QString::fromUtf8(text) + QStringLiteral("</td>");
    };
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("plainLines");
    QTest::addColumn<QStringList>("htmlParts");

    // In step 4 the "+" goes on top of the equal "-", so the end takes out "+" before "-" and
    // gives "abc+-". The comparison follows the table after an empty line.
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
    // The same step 4 here pops the "-" first, so the output already reads "ab-" and ends as
    // "ab-c+".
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
    // With the clipboard empty, a copy that fails cannot pass on what an earlier test left there.
    QApplication::clipboard()->clear();
    const std::unique_ptr<QMenu> menu(window->createOutputMenu());
    QAction *copy = menuAction(*menu, action);
    // Triggering a disabled action does nothing, so this is checked first to make such a failure
    // plain.
    QVERIFY(copy && copy->isEnabled());
    copy->trigger();

    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // Split into a list, so that contains() compares whole lines; a lost column or a stray tab
    // fails the row.
    const QStringList lines = copied->text().split(u'\n');
    for (const QString &line : plainLines)
        QVERIFY2(lines.contains(line), qPrintable(line + " not in:\n" + copied->text()));
    QVERIFY(copied->text().endsWith(u'\n'));
    const QString html = QString::fromUtf8(copied->data(QStringLiteral("text/html")));
    for (const QString &part : htmlParts)
        QVERIFY2(html.contains(part), qPrintable(part + " not in:\n" + html));
}

void MainWindowTest::outputMenuOffersNothingToCopyWithoutAConversion()
{
    // Builds a new menu at each call, since the question is what the window offers at that moment.
    // The answer is true only if both entries exist and are enabled.
    const auto entriesEnabled = [this] {
        const std::unique_ptr<QMenu> menu(window->createOutputMenu());
        const QAction *program = menuAction(*menu, QStringLiteral("copyProgramSteps"));
        const QAction *textbook = menuAction(*menu, QStringLiteral("copyTextbookSteps"));
        return program && textbook && program->isEnabled() && textbook->isEnabled();
    };
    QVERIFY(!entriesEnabled()); // at start
    // The "$" empties the box, which is what makes the click further down a conversion of nothing.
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
    const QString all = texts.join(u'|');
    for (const QString &entry :
         {QStringLiteral("复制"), QStringLiteral("全选"), QStringLiteral("复制步骤表（本程序）(&B)"),
          QStringLiteral("复制步骤表（教科书算法）(&J)")})
        QVERIFY2(all.contains(entry), qPrintable(entry + " not in: " + all));
    // Qt's own English label must not show through where the entry has a Chinese text.
    QVERIFY(!all.contains(QStringLiteral("Select All")));
    // Each access key is its own.
    QCOMPARE(all.count(QStringLiteral("(&B)")), 1);
    QCOMPARE(all.count(QStringLiteral("(&J)")), 1);
}

void MainWindowTest::walkCopiesTheStepAsAPicture_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("moves"); // → pressed from the first step
    // Three moves lead to step 4, with "(a+b" read: both methods then hold "(" and "+", so each
    // column has boxes to draw.
    QTest::newRow("Ctrl+C at a step with both stacks") << "Ctrl+C" << 3;
    QTest::newRow("复制图片 at a step with both stacks") << "copyPicture" << 3;
    // "(a+b)*c" has eight steps, its seven characters and the end, so 100 moves run well past the
    // last one and must stop there.
    QTest::newRow("Ctrl+C at the last step, the trees") << "Ctrl+C" << 100;
}

void MainWindowTest::walkCopiesTheStepAsAPicture()
{
    QFETCH(QString, how);
    QFETCH(int, moves);
    LearningWindow *walk = openWalk(QStringLiteral("(a+b)*c"));
    QVERIFY(walk);
    // Key events and a picture of the window need it on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(walk));
    for (int i = 0; i < moves; ++i)
        QTest::keyClick(walk, Qt::Key_Right);
    QApplication::clipboard()->clear();
    auto *button = walk->findChild<QPushButton *>(QStringLiteral("copyPicture"));
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("复制图片"));
    // The shortcut goes to whichever control has the focus, not to the window itself, so it has to
    // work from there.
    if (how == QStringLiteral("copyPicture"))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);

    const QImage image = QApplication::clipboard()->image();
    // The picture's size comes from the layout at a fixed 192, so it does not depend on the
    // scaling of the screen the test runs on.
    QCOMPARE(image.size(), QSize(layout::toPixels(layout::walk::picture.width, 192),
                                 layout::toPixels(layout::walk::picture.height, 192)));
    const QColor white(Qt::white);
    // White corners show that the background was filled in right to the edges and that nothing
    // drawn touches them.
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                                QPoint(image.width() - 1, image.height() - 1)})
        QCOMPARE(image.pixelColor(corner), white);
    // Something drawn in each column's stack place: its boxes, or its trees.
    for (const int column : {layout::walk::programColumn, layout::walk::textbookColumn}) {
        const auto px = [](int twips) { return layout::toPixels(twips, 192); };
        // The layout's places are measured in the window, so the picture's own left and top are
        // taken off to get a place within the image.
        const QRect place(px(column - layout::walk::picture.left),
                          px(layout::walk::stack.top - layout::walk::picture.top), px(layout::walk::columnWidth),
                          px(layout::walk::stack.height));
        // Every second pixel of every second row is looked at, a quarter of them all; more than
        // 200 hits thus stand for roughly 800 drawn pixels, which a stray dot or two cannot reach.
        int drawn = 0;
        for (int y = place.top(); y <= place.bottom(); y += 2)
            for (int x = place.left(); x <= place.right(); x += 2)
                drawn += image.pixelColor(x, y) != white;
        QVERIFY2(drawn > 200, qPrintable(QString::number(drawn)));
    }
    // Success is told in two places: the main window's Announcer and the end of the walk's note.
    QCOMPARE(window->findChild<Announcer *>()->sentence(), QStringLiteral("图片已复制"));
    QVERIFY(walk->findChild<QLabel *>(QStringLiteral("note"))->text().endsWith(QStringLiteral("图片已复制")));
}
