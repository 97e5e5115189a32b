// The quiz's copies for a teacher: the set on paper (复制试卷, P), its key
// withheld until the set is done, and the result as a spreadsheet's row
// (复制成绩), each as HTML and text at once, said and heard.

#include "tests/qt/main_window_fixture.h"

#include "window/qt/announcer.h"
#include "window/qt/learning_window.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_view.h"
#include "words/quiz/quiz_result_row.h"
#include "words/quiz/quiz_sheet.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>

void MainWindowTest::quizCopiesTheSetOnPaperWithItsKeyOnceTheSetIsDone_data()
{
    // Both rows go through the same checks, so the key and the button must give the same
    // clipboard, note and announcement.
    QTest::addColumn<bool>("byKey");
    QTest::newRow("P") << true;
    QTest::newRow("the button 复制试卷") << false;
}

void MainWindowTest::quizCopiesTheSetOnPaperWithItsKeyOnceTheSetIsDone()
{
    QFETCH(bool, byKey);
    LearningWindow *walk = openQuiz(QStringLiteral("a-b+c*d"));
    QVERIFY(walk);
    auto *copy = walk->findChild<QPushButton *>(QStringLiteral("copySheet"));
    auto *note = walk->findChild<QLabel *>(QStringLiteral("quizNote"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("复制试卷"));
    const auto copySheet = [&] {
        if (byKey)
            QTest::keyClick(QApplication::focusWidget(), 'p');
        else
            copy->click();
    };
    const auto clipboardHolds = [](const QuizSheet &sheet) {
        // Fetched anew at each call, because the clipboard's data object may be replaced by the
        // next copy.
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasHtml() && copied->hasText());
        QCOMPARE(copied->text(), fromView(sheet.plainText));
        // The sheet holds its HTML as a UTF-8 std::string and its text as UTF-16, hence the two
        // conversions.
        QCOMPARE(copied->html(), QString::fromStdString(sheet.html));
    };
    // Before anyone answers: the set 题组 shows, begun on the learner's
    // text, its key withheld, and the question still waiting.
    const std::uint32_t set = walk->quiz().session().set();
    // click() works on a hidden button too, so visibility needs its own check.
    QVERIFY(copy->isVisible());
    copySheet();
    // The third argument is what puts the key in the expected sheet: false while a question still
    // waits, true once the set is done.
    clipboardHolds(quizSheet(set, false, false, LineEnd::Lf));
    QVERIFY(QApplication::clipboard()->mimeData()->html().contains(QStringLiteral("答案：做完这一组后再复制")));
    QCOMPARE(note->text(), QStringLiteral("试卷已复制"));
    QCOMPARE(window->findChild<Announcer *>()->sentence(), QStringLiteral("试卷已复制"));
    QVERIFY2(walk->quiz().session().waits(), "copying answers nothing");
    QVERIFY(walk->quiz().session().records().empty());
    // Nine skipped, the tenth waiting: still without its key.
    for (int i = 0; i < 9; ++i) {
        // The first Right skips the waiting question and the second moves to the next, so nine
        // rounds, 18 presses, leave the tenth waiting.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    }
    QVERIFY(walk->quiz().session().waits());
    copySheet();
    clipboardHolds(quizSheet(set, false, false, LineEnd::Lf));
    // The tenth answered: the key, right letters and mistakes.
    QTest::keyClick(QApplication::focusWidget(), 'a');
    copySheet();
    // The set number was read before the first copy, so this also shows that answering did not
    // move the quiz to another set.
    clipboardHolds(quizSheet(set, false, true, LineEnd::Lf));
    QVERIFY(QApplication::clipboard()->mimeData()->html().contains(QStringLiteral("<h2>答案</h2>")));
    // The leading line break shows that the message is added below the answer's note; in the first
    // copy, with nothing answered, it stood alone.
    QVERIFY2(note->text().endsWith(QStringLiteral("\n试卷已复制")), qPrintable(note->text()));
}

void MainWindowTest::quizCopiesTheResultAsASpreadsheetsRow()
{
    LearningWindow *walk = openQuiz(QStringLiteral("a-b+c*d"));
    QVERIFY(walk);
    // The focus is looked up again for each step, since G moves it to the box that takes the set
    // number. Fixing the set at 4242 fixes its questions, so answering a is wrong on every run.
    QTest::keyClick(QApplication::focusWidget(), 'g');
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4242"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), 'a'); // two mistakes crossed
    // This Right only leaves the answered question; the next one skips the second.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // skipped
    walk->findChild<QPushButton *>(QStringLiteral("copyResult"))->click();
    const QuizResultRow row = quizResultRow(walk->quiz().session());
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasHtml());
    QStringList cells;
    for (const std::u16string &cell : row.cells)
        cells.append(fromView(cell));
    // The plain text is the cells joined by tabs, which a spreadsheet splits into columns.
    QCOMPARE(copied->text().split(QLatin1Char('\t')), cells);
    // The last two cells begin with the question's number: question 1 was answered wrongly and
    // question 2 skipped, hence 2跳过 after a single skip.
    QCOMPARE(cells.mid(0, 6),
             QStringList({QStringLiteral("题组4242"), QStringLiteral("出题2"), QStringLiteral("按编号"),
                          QStringLiteral("对0/10"), cells[4], QStringLiteral("2跳过")}));
    // The list above compares cells[4] with itself to hold its place, so its content is checked
    // only here, by its start.
    QVERIFY2(cells[4].startsWith(QStringLiteral("1错（")), qPrintable(cells[4]));
    QCOMPARE(copied->html(), QString::fromStdString(row.html));
    QVERIFY(copied->html().contains(QStringLiteral("<table><tr>")));
    auto *note = walk->findChild<QLabel *>(QStringLiteral("quizNote"));
    QVERIFY2(note->text().endsWith(QStringLiteral("\n成绩已复制")), qPrintable(note->text()));
    // The note keeps the earlier text above the message, while the announcer says the message
    // alone.
    QCOMPARE(window->findChild<Announcer *>()->sentence(), QStringLiteral("成绩已复制"));
}
