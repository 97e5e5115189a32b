// The quiz: opened from TH's menu, answered by the keyboard alone, each
// choice graded and heard, every question after the first a made-up problem
// typed into TZ, a new conversion asked about at once, and closed with the
// focus back on TH.

#include "tests/qt/main_window_fixture.h"

#include "words/convert/convert_action.h"

#include "window/qt/announcer.h"
#include "window/qt/learning_window.h"
#include "window/qt/practice_view.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_view.h"
#include "window/qt/step_walk_view.h"
#include "words/quiz/quiz_sets.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// Set 4242's first three questions, the same in every window.
const QString set4242[] = {
    QStringLiteral("q*m*l+(k-(f*j)) 按本程序转换，栈中同时最多有几个运算符（“(”算在内，# 不算）？"),
    QStringLiteral("h*w-l%g+p*m*d+i 按教科书算法转换，后缀式是？"),
    QStringLiteral("后缀式 2454/17+-** 的值是？"),
};

} // namespace

LearningWindow *MainWindowTest::openQuiz(const QString &input)
{
    convert(input);
    const std::unique_ptr<QMenu> menu(window->createOutputMenu());
    QAction *quiz = menuAction(*menu, QStringLiteral("takeQuiz"));
    if (!quiz || !quiz->isEnabled())
        return nullptr;
    quiz->trigger();
    LearningWindow *walk = window->learningWindow();
    if (!walk || !QTest::qWaitForWindowExposed(walk) || !QTest::qWaitFor([walk] { return walk->isActiveWindow(); }))
        return nullptr;
    return walk;
}

void MainWindowTest::quizOpensFromTheMenuOnTheConvertedText()
{
    convert(QString());
    const std::unique_ptr<QMenu> menu(window->createOutputMenu());
    QAction *quiz = menuAction(*menu, QStringLiteral("takeQuiz"));
    QVERIFY(quiz);
    QCOMPARE(quiz->text(), QStringLiteral("测验(&K)"));
    QVERIFY2(quiz->isEnabled(), "open with nothing converted: a made-up problem starts it");
    // After 练习 in the menu.
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.indexOf(quiz), actions.indexOf(menuAction(*menu, QStringLiteral("practise"))) + 1);

    LearningWindow *walk = openQuiz(QStringLiteral("a-b+c*d"));
    QVERIFY(walk && walk->isVisible() && walk->isOpen(LearningTabId::Quiz));
    QVERIFY(walk->isAncestorOf(QApplication::focusWidget()));
    auto *question = walk->findChild<QLabel *>(QStringLiteral("quizQuestion"));
    QVERIFY2(question->text().startsWith(QStringLiteral("a-b+c*d 按")), qPrintable(question->text()));
    QCOMPARE(TZ->text(), QStringLiteral("a-b+c*d"));
    // TH gives nothing of the answer away while the question waits.
    QVERIFY(TH->text().isEmpty());
    QCOMPARE(TH->toolTip(), fromView(explainBeforeConverting().richText));
    for (const char *name : {"optionA", "optionB", "optionC", "optionD"})
        QVERIFY(walk->findChild<QPushButton *>(QString::fromLatin1(name))->isVisible());
    QVERIFY(!walk->findChild<QSlider *>(QStringLiteral("timeline"))->isVisible());
    QVERIFY(!walk->findChild<QLabel *>(QStringLiteral("note"))->isVisible());
    // Heard: the question with its four options.
    const QString heard = window->findChild<Announcer *>()->sentence();
    QVERIFY2(heard.contains(question->text()) && heard.contains(QStringLiteral(" D. ")), qPrintable(heard));
}

void MainWindowTest::quizGradesChoicesByKeysThroughASet()
{
    LearningWindow *walk = openQuiz(QString());
    QVERIFY(walk);
    auto *note = walk->findChild<QLabel *>(QStringLiteral("quizNote"));
    auto *position = walk->findChild<QLabel *>(QStringLiteral("position"));
    QVERIFY2(note->text().startsWith(QStringLiteral("不能就这个式子出题：还没有转换过式子")), qPrintable(note->text()));
    const auto *announcer = window->findChild<Announcer *>();
    for (int question = 0; question < 10; ++question) {
        // While the question waits, neither TZ nor TH gives its answer
        // away: TH is empty, its tooltip its menu's line alone.
        const QuizQuestion &q = *walk->quiz().session().question();
        QVERIFY(TH->text().isEmpty());
        QCOMPARE(TH->toolTip(), fromView(explainBeforeConverting().richText));
        QVERIFY(TZ->text() != fromView(q.text));
        const QChar right(optionLetter(q.right));
        const QChar wrong(optionLetter(q.right == 0 ? 1 : 0));
        if (question % 3 == 0) {
            QTest::keyClick(QApplication::focusWidget(), wrong.toLower().toLatin1());
            QVERIFY2(note->text().startsWith(QStringLiteral("不对：正确答案是 %1。你选的 %2").arg(right, wrong)),
                     qPrintable(note->text()));
            QCOMPARE(announcer->sentence(), note->text());
            // The right option bold, the choice struck through, the others
            // plain, as in every window.
            for (std::size_t i = 0; i < quizOptionCount; ++i) {
                const QFont face =
                    walk->findChild<QPushButton *>(QStringLiteral("option%1").arg(QChar(optionLetter(i))))->font();
                QCOMPARE(face.bold(), i == q.right);
                QCOMPARE(face.strikeOut(), QChar(optionLetter(i)) == wrong);
            }
        } else {
            // The digits answer as the letters do.
            QTest::keyClick(QApplication::focusWidget(), static_cast<char>('1' + q.right));
            QCOMPARE(note->text(), QStringLiteral("对"));
        }
        // Answered, its text is in TZ, converted, so that the walk and the
        // practice are on it, and TH shows it whole.
        QCOMPARE(TZ->text(), fromView(q.text));
        QVERIFY(!TH->text().isEmpty());
        QVERIFY(TH->toolTip() != fromView(explainBeforeConverting().richText));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    }
    QVERIFY2(note->text().startsWith(QStringLiteral("测验完成：对 6 / 10 题")), qPrintable(note->text()));
    QCOMPARE(position->text(), QStringLiteral("测验 第 10 / 10 题，对 6"));
    QVERIFY(!walk->findChild<QPushButton *>(QStringLiteral("optionA"))->isVisible());
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
    // The result copied as a spreadsheet's row.
    walk->findChild<QPushButton *>(QStringLiteral("copyResult"))->click();
    QVERIFY2(QApplication::clipboard()->text().startsWith(
                 QStringLiteral("题组%1\t出题2\t自选\t对6/10\t1错（").arg(walk->quiz().session().set())),
             qPrintable(QApplication::clipboard()->text()));
    // Said in the note, under the summary, and heard.
    QVERIFY2(note->text().startsWith(QStringLiteral("测验完成：")) &&
                 note->text().endsWith(QStringLiteral("\n成绩已复制")),
             qPrintable(note->text()));
    QCOMPARE(announcer->sentence(), QStringLiteral("成绩已复制"));
}

void MainWindowTest::quizAsksAboutANewConversionAndOpensTheWalkWhereTheMistakeShows()
{
    LearningWindow *walk = openQuiz(QStringLiteral("a-b+c*d"));
    QVERIFY(walk);
    auto *question = walk->findChild<QLabel *>(QStringLiteral("quizQuestion"));
    // Typed and converted while the quiz is open: asked about at once.
    convert(QStringLiteral("x*(y-z)+w"));
    QVERIFY2(question->text().startsWith(QStringLiteral("x*(y-z)+w 按")), qPrintable(question->text()));
    const QuizQuestion &q = *walk->quiz().session().question();
    std::size_t chosen = q.right == 0 ? 1 : 0;
    walk->findChild<QPushButton *>(QStringLiteral("option%1").arg(QChar(optionLetter(chosen))))->click();
    const std::size_t step = walk->quiz().session().shown().walkStep;
    QTest::keyClick(QApplication::focusWidget(), 'z');
    QVERIFY(!walk->isOpen(LearningTabId::Quiz));
    QCOMPARE(walk->steps().current(), step);
    QVERIFY(walk->findChild<QSlider *>(QStringLiteral("timeline"))->isVisible());
    // K back to the quiz, at the question as it was left, then Esc to TH.
    QTest::keyClick(QApplication::focusWidget(), 'k');
    QVERIFY(walk->isOpen(LearningTabId::Quiz));
    QVERIFY2(question->text().startsWith(QStringLiteral("x*(y-z)+w 按")), qPrintable(question->text()));
    QVERIFY(!walk->findChild<QSlider *>(QStringLiteral("timeline"))->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!walk->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), TH);
}

void MainWindowTest::quizSetBoxChoosesASetByItsNumber()
{
    LearningWindow *walk = openQuiz(QStringLiteral("a-b+c*d"));
    QVERIFY(walk);
    auto *box = walk->findChild<QLineEdit *>(QStringLiteral("quizSet"));
    auto *question = walk->findChild<QLabel *>(QStringLiteral("quizQuestion"));
    auto *note = walk->findChild<QLabel *>(QStringLiteral("quizNote"));
    QCOMPARE(box->accessibleName(), QStringLiteral("题组"));
    QCOMPARE(box->text(), QString::number(walk->quiz().session().set()));
    QTest::keyClick(QApplication::focusWidget(), 'g');
    QCOMPARE(QApplication::focusWidget(), box);
    // The digits, Backspace and the arrows are the box's: 1 to 4 choose no
    // option.
    QTest::keyClicks(box, QStringLiteral("42429"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Left);
    QCOMPARE(box->text(), QStringLiteral("4242"));
    QVERIFY(walk->quiz().session().shown().answering);
    QTest::keyClick(box, Qt::Key_Return);
    // Set 4242 from its first question, as in every window.
    QCOMPARE(question->text(), fromView(sentenceShown(madeUpQuestion(4242, 0, u""))));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("optionA"));
    QCOMPARE(box->text(), QStringLiteral("4242"));
    // And its next two, answered or skipped; the page pins the same three.
    const QString firstThree[] = {set4242[0], set4242[1], set4242[2]};
    QCOMPARE(question->text(), firstThree[0]);
    // A, two mistakes crossed: both named, seen and heard.
    QTest::keyClick(QApplication::focusWidget(), 'a');
    const QString crossed = QStringLiteral("你选的 A 是“只弹一个，又“(”没有算在内”");
    QVERIFY2(note->text().contains(crossed), qPrintable(note->text()));
    QVERIFY2(window->findChild<Announcer *>()->sentence().contains(crossed),
             qPrintable(window->findChild<Announcer *>()->sentence()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(question->text(), firstThree[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // skipped
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(question->text(), firstThree[2]);
    QVERIFY2(firstThree[2].startsWith(QStringLiteral("后缀式 ")), qPrintable(firstThree[2]));
    // A text converted meanwhile replaces none of its questions.
    convert(QStringLiteral("x*y"));
    QCOMPARE(question->text(), firstThree[2]);
    QVERIFY(TH->text().isEmpty());
    // No set's number: refused, and the set shown stays.
    QTest::keyClick(QApplication::focusWidget(), 'g');
    QTest::keyClicks(box, QStringLiteral("0"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(note->text(), QStringLiteral("题组是 1 到 99999 之间的整数"));
    QCOMPARE(window->findChild<Announcer *>()->sentence(), note->text());
    QCOMPARE(box->text(), QStringLiteral("4242"));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(walk->quiz().session().set(), 4242u);
    walk->findChild<QPushButton *>(QStringLiteral("copyResult"))->click();
    QVERIFY2(QApplication::clipboard()->text().startsWith(QStringLiteral("题组4242\t出题2\t按编号\t")),
             qPrintable(QApplication::clipboard()->text()));
}

// Left for another tab, or closed, and come back to by K, a tab's button or
// TH's menu: the same set at the same question, graded as it was, a text
// converted meanwhile changing nothing in it; → goes on to the next.
void MainWindowTest::quizKeepsItsPlaceWhenLeftAndComeBackTo_data()
{
    QTest::addColumn<QString>("leftBy");
    QTest::addColumn<QString>("backBy");
    QTest::newRow("Z, then K") << "z"
                               << "k";
    QTest::newRow("the practice's tab, then the quiz's") << "practiceTab"
                                                         << "quizTab";
    QTest::newRow("Esc, then TH's menu") << "Esc"
                                         << "menu";
    QTest::newRow("the close button, then TH's menu") << "close"
                                                      << "menu";
}

void MainWindowTest::quizKeepsItsPlaceWhenLeftAndComeBackTo()
{
    QFETCH(QString, leftBy);
    QFETCH(QString, backBy);
    LearningWindow *walk = openQuiz(QStringLiteral("a-b+c*d"));
    QVERIFY(walk);
    auto *box = walk->findChild<QLineEdit *>(QStringLiteral("quizSet"));
    auto *question = walk->findChild<QLabel *>(QStringLiteral("quizQuestion"));
    auto *note = walk->findChild<QLabel *>(QStringLiteral("quizNote"));
    auto *position = walk->findChild<QLabel *>(QStringLiteral("position"));
    QTest::keyClick(QApplication::focusWidget(), 'g');
    QTest::keyClicks(box, QStringLiteral("4242"));
    QTest::keyClick(box, Qt::Key_Return);
    // The first answered right, the second wrong.
    QTest::keyClick(QApplication::focusWidget(), optionLetter(walk->quiz().session().question()->right));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    const std::size_t right = walk->quiz().session().question()->right;
    QTest::keyClick(QApplication::focusWidget(), optionLetter(right == 0 ? 1 : 0));
    const QString grade = note->text();
    QVERIFY2(grade.startsWith(QStringLiteral("不对：")), qPrintable(grade));

    const auto button = [walk](const char *name) { return walk->findChild<QPushButton *>(QLatin1String(name)); };
    if (leftBy == QLatin1String("Esc"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else if (leftBy.size() == 1)
        QTest::keyClick(QApplication::focusWidget(), leftBy.at(0).toLatin1());
    else
        button(qPrintable(leftBy))->click();
    QVERIFY(!walk->isOpen(LearningTabId::Quiz) || !walk->isVisible());
    convert(QStringLiteral("x*y"));
    QCOMPARE(TH->text(), QStringLiteral("xy*"));
    if (backBy == QLatin1String("menu")) {
        const std::unique_ptr<QMenu> menu(window->createOutputMenu());
        menuAction(*menu, QStringLiteral("takeQuiz"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(walk));
    } else if (backBy.size() == 1) {
        QTest::keyClick(QApplication::focusWidget(), backBy.at(0).toLatin1());
    } else {
        button(qPrintable(backBy))->click();
    }
    QVERIFY(walk->isOpen(LearningTabId::Quiz) && walk->isVisible());
    QCOMPARE(box->text(), QStringLiteral("4242"));
    QCOMPARE(position->text(), QStringLiteral("测验 第 2 / 10 题，对 1"));
    QCOMPARE(question->text(), set4242[1]);
    QCOMPARE(note->text(), grade);
    QVERIFY(button(qPrintable(QStringLiteral("option%1").arg(QChar(optionLetter(right)))))
                ->text()
                .endsWith(QStringLiteral("（正确答案）")));
    const QString heard = window->findChild<Announcer *>()->sentence();
    QVERIFY2(heard.startsWith(QStringLiteral("题组 4242，第 2 题。")) && heard.endsWith(grade), qPrintable(heard));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(question->text(), set4242[2]);
    QCOMPARE(position->text(), QStringLiteral("测验 第 3 / 10 题，对 1"));
}

// While a question waits nothing opens the walk or the practice: the quiz
// stays, or opens at the question where the window was closed, and says
// how to go on. Closed, TH stays empty of the text asked about.
void MainWindowTest::quizWaitingQuestionKeepsTheWindow_data()
{
    QTest::addColumn<QString>("askedBy");
    QTest::addColumn<bool>("closedFirst");
    QTest::newRow("Z") << "z" << false;
    QTest::newRow("L") << "l" << false;
    QTest::newRow("the walk's tab") << "walkTab" << false;
    QTest::newRow("the practice's tab") << "practiceTab" << false;
    QTest::newRow("TH's menu, 练习, the window open") << "practise" << false;
    QTest::newRow("TH's menu, 逐步演示, the window closed") << "walkSteps" << true;
    QTest::newRow("TH's menu, 练习, the window closed") << "practise" << true;
}

void MainWindowTest::quizWaitingQuestionKeepsTheWindow()
{
    QFETCH(QString, askedBy);
    QFETCH(bool, closedFirst);
    LearningWindow *walk = openQuiz(QStringLiteral("a-b+c*d"));
    QVERIFY(walk);
    auto *question = walk->findChild<QLabel *>(QStringLiteral("quizQuestion"));
    auto *note = walk->findChild<QLabel *>(QStringLiteral("quizNote"));
    const QString asked = question->text();
    QVERIFY(TH->text().isEmpty());
    if (closedFirst) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!walk->isVisible());
        // Closed, TH still holds nothing of the question's text; another
        // text converted shows as usual, the question's own does not.
        QVERIFY(TH->text().isEmpty());
        QCOMPARE(TH->toolTip(), fromView(explainBeforeConverting().richText));
        convert(QStringLiteral("x*y"));
        QCOMPARE(TH->text(), QStringLiteral("xy*"));
        convert(QStringLiteral("a-b+c*d"));
        QVERIFY(TH->text().isEmpty());
    }
    if (askedBy.size() == 1) {
        QTest::keyClick(QApplication::focusWidget(), askedBy.at(0).toLatin1());
    } else if (askedBy.endsWith(QLatin1String("Tab"))) {
        walk->findChild<QPushButton *>(askedBy)->click();
    } else {
        const std::unique_ptr<QMenu> menu(window->createOutputMenu());
        menuAction(*menu, askedBy)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(walk));
    }
    QVERIFY(walk->isVisible() && walk->isOpen(LearningTabId::Quiz));
    QVERIFY(walk->findChild<QPushButton *>(QStringLiteral("quizTab"))->isChecked());
    QVERIFY(!walk->findChild<QSlider *>(QStringLiteral("timeline"))->isVisible());
    QCOMPARE(question->text(), asked);
    QVERIFY(walk->quiz().session().shown().answering);
    QCOMPARE(note->text(), QStringLiteral("先答完这一题，或按 → 跳过"));
    QCOMPARE(window->findChild<Announcer *>()->sentence(), note->text());
    QVERIFY(TH->text().isEmpty());
    // Skipped, Z opens the walk, TH has the text back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(TH->text(), QStringLiteral("abcd*+-"));
    QTest::keyClick(QApplication::focusWidget(), 'z');
    QVERIFY(walk->isOpen(LearningTabId::Walk));
}
