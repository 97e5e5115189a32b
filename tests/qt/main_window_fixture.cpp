/*
 * Builds and tears down the window around each test, and drives it by key and mouse events as a
 * user would. The control pointers set in init are borrowed from the window, so they hold only
 * until cleanup. The openWalk helper goes through convert and then the output menu, so a walk
 * starts on text that has just been converted.
 */
#include "tests/qt/main_window_fixture.h"

#include "window/qt/chinese_translations.h"
#include "window/qt/learning_window.h"
#include "window/qt/practice_view.h"
#include "window/qt/quiz_view.h"
#include "window/qt/step_walk_view.h"

#include <QApplication>
#include <QInputMethodEvent>

#include <algorithm>

void MainWindowTest::initTestCase()
{
    // As the program does: the boxes' own menu entries in Chinese.
    QVERIFY2(installChineseTranslations(*QCoreApplication::instance()), "Qt's translations are not installed");
}

void MainWindowTest::init()
{
    window = std::make_unique<Form1>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TZ = window->findChild<QLineEdit *>(QStringLiteral("TZ"));
    TH = window->findChild<QLineEdit *>(QStringLiteral("TH"));
    Crun = window->findChild<QPushButton *>(QStringLiteral("Crun"));
    message = window->findChild<QLabel *>(QStringLiteral("message"));
    // findChild gives null for a missing name or a wrong type; failing here keeps the test itself
    // from running on a null control.
    QVERIFY(TZ && TH && Crun && message);
}

void MainWindowTest::cleanup()
{
    window.reset();
}

void MainWindowTest::convert(const QString &input)
{
    // Clearing by keys rather than setText keeps the old text in the box's undo history.
    TZ->selectAll();
    QTest::keyClick(TZ, Qt::Key_Backspace);
    // Empty input counts as true here, so nothing is typed and the button converts an empty box.
    // One unit of 0x80 or above sends the whole string by the input method.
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

QAction *MainWindowTest::menuAction(QMenu &menu, const QString &name)
{
    for (QAction *action : menu.actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

LearningWindow *MainWindowTest::openWalk(const QString &input)
{
    convert(input);
    // The menu is built afresh after the conversion and must outlive the trigger below, as the
    // action is found in it.
    const std::unique_ptr<QMenu> menu(window->createOutputMenu());
    QAction *walk = menuAction(*menu, QStringLiteral("walkSteps"));
    if (!walk || !walk->isEnabled())
        return nullptr;
    walk->trigger();
    return window->learningWindow();
}

QTEST_MAIN(MainWindowTest)
