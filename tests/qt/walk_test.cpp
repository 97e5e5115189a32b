// The walk through the steps: opening, moving, playing, closing, following a new conversion, its place and size.

#include "tests/qt/main_window_fixture.h"

#include "words/convert/convert_action.h"
#include "window/qt/announcer.h"
#include "window/qt/learning_window.h"
#include "window/qt/practice_view.h"
#include "window/qt/quiz_view.h"
#include "window/qt/step_walk_view.h"
#include "words/walk/step_walk.h"

#include <QApplication>
#include <QSlider>

// Drives the learning window with key presses, clicks and slider moves, then compares its labels,
// timeline and spoken sentence with fixed text or with a StepWalk built afresh from the same
// expression. Each test converts and opens through the fixture's openWalk, and shares the
// fixture's window, TZ, TH, Crun and message. Steps count from 1: first those of the conversion,
// then those of reading the forms back. Activation and layout come through the event loop, so
// tests wait for the window to be active before they use the application's focus widget, and poll
// where a result may come late.
void MainWindowTest::walkOpensFromTheMenuWithTheFocusInIt()
{
    // Nothing to walk before a conversion.
    const std::unique_ptr<QMenu> before(window->createOutputMenu());
    // The entry is found even with nothing converted: it is shown disabled, not left out. It is
    // read only while the menu that before owns is alive.
    QAction *entry = menuAction(*before, QStringLiteral("walkSteps"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("逐步演示(&Z)"));
    QVERIFY(!entry->isEnabled());

    LearningWindow *walk = openWalk(QStringLiteral("a-b+c"));
    QVERIFY(walk);
    QVERIFY(QTest::qWaitForWindowExposed(walk));
    QTRY_VERIFY(walk->isActiveWindow());
    // Before a window is active the application has no focus widget, and isAncestorOf(nullptr) is
    // false, hence the wait above.
    QVERIFY(walk->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(walk->accessibleName(), QStringLiteral("逐步演示"));
    QVERIFY(walk->windowFlags() & Qt::Tool); // no taskbar entry of its own
    QCOMPARE(walk->steps().current(), std::size_t{1});
    // Six is the five characters of a-b+c plus the step that ends the text. The five steps of
    // reading back are not in this count, though the timeline runs on through them.
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("position"))->text(), QStringLiteral("转换 第 1 / 6 步"));
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("read"))->text(), QStringLiteral("a"));
    QCOMPARE(window->findChild<Announcer *>()->sentence(),
             QString::fromStdU16String(StepWalk(u"a-b+c").step(1).announcement));
    // Form1 keeps its size and its controls.
    QCOMPARE(window->size(), QSize(605, 186));
}

void MainWindowTest::walkMovesByKeysButtonsAndTheTimeline_data()
{
    // how serves three ways: a key's name in the test's table, the word timeline, or else the
    // object name of the button to click. A new row must fit one of these.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    // From step 3 of 6, then 5 of reading the forms back.
    QTest::newRow("right arrow") << "Right" << 4;
    QTest::newRow("left arrow") << "Left" << 2;
    QTest::newRow("home") << "Home" << 1;
    // 6 steps of conversion and 5 of reading back make 11, so End passes the conversion's own last
    // step.
    QTest::newRow("end: the reading's last step") << "End" << 11;
    QTest::newRow("next button") << "next" << 4;
    QTest::newRow("previous button") << "previous" << 2;
    // Step 4 reads the + of a-b+c. Here the two methods part: this program pushes + above the
    // waiting -, the textbook pops - first.
    QTest::newRow("timeline dragged to the parting step") << "timeline" << 4;
}

void MainWindowTest::walkMovesByKeysButtonsAndTheTimeline()
{
    QFETCH(QString, how);
    QFETCH(int, expected);
    LearningWindow *walk = openWalk(QStringLiteral("a-b+c"));
    QVERIFY(walk);
    // Starting from 3 makes every row's expected step differ from the start, so a control that
    // does nothing cannot pass.
    walk->steps().moveTo(3);
    auto *slider = walk->findChild<QSlider *>(QStringLiteral("timeline"));
    auto *next = walk->findChild<QPushButton *>(QStringLiteral("next"));
    // The keys act wherever the focus is in the walk: on the timeline,
    // whose own keys would otherwise take them.
    slider->setFocus();
    const QHash<QString, Qt::Key> keys = {{QStringLiteral("Right"), Qt::Key_Right},
                                          {QStringLiteral("Left"), Qt::Key_Left},
                                          {QStringLiteral("Home"), Qt::Key_Home},
                                          {QStringLiteral("End"), Qt::Key_End}};
    // setValue stands in for the drag: it emits valueChanged just as a moved handle does, but only
    // when the value differs from the one the slider has.
    if (keys.contains(how))
        QTest::keyClick(slider, keys.value(how));
    else if (how == QStringLiteral("timeline"))
        slider->setValue(expected);
    else
        QTest::mouseClick(walk->findChild<QPushButton *>(how), Qt::LeftButton);
    QCOMPARE(walk->steps().current(), std::size_t(expected));
    // The expected texts come from a separate StepWalk, so the window is held to the step's own
    // words even on step 11, which belongs to the reading back.
    const WalkStep step = StepWalk(u"a-b+c").step(static_cast<std::size_t>(expected));
    QCOMPARE(slider->value(), expected);
    QCOMPARE(slider->accessibleName(), QString::fromStdU16String(StepWalk(u"a-b+c").timelineText(step.number)));
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("note"))->text(), QString::fromStdU16String(step.note));
    QCOMPARE(window->findChild<Announcer *>()->sentence(), QString::fromStdU16String(step.announcement));
    // Next is off on step 11 alone, the last one.
    QCOMPARE(next->isEnabled(), expected < 11);
}

void MainWindowTest::walkPlaysAStepAtATimeAndPauses()
{
    LearningWindow *walk = openWalk(QStringLiteral("(a+b)*c"));
    QVERIFY(walk);
    auto *play = walk->findChild<QPushButton *>(QStringLiteral("play"));
    // Set before playing starts, so that the whole walk plays in a fraction of a second.
    walk->steps().setPlayInterval(20);
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(walk->steps().playing());
    QCOMPARE(play->text(), QStringLiteral("暂停"));
    // At least 3, not exactly 3: the timer may take more than one step between two polls.
    QTRY_VERIFY(walk->steps().current() >= 3);
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!walk->steps().playing());
    QCOMPARE(play->text(), QStringLiteral("播放"));
    const std::size_t paused = walk->steps().current();
    // 100 ms is five intervals of 20 ms, long enough for a timer still running to move the step
    // on.
    QTest::qWait(100);
    QCOMPARE(walk->steps().current(), paused);

    // Played to the end, through the conversion's 8 steps and on through
    // the 5 of reading both forms back, it stops there; any other move
    // stops it too.
    QTest::mouseClick(play, Qt::LeftButton);
    QTRY_COMPARE(walk->steps().current(), std::size_t{13});
    // Polled by itself, since the last step may be reached before playing is switched off.
    QTRY_VERIFY(!walk->steps().playing());
    QTest::mouseClick(play, Qt::LeftButton); // from the end, again from the start
    QCOMPARE(walk->steps().current(), std::size_t{1});
    // The walk is playing again here, so End has to do two things: jump to the last step and stop
    // the play, with the button's caption following.
    QTest::keyClick(walk->findChild<QSlider *>(QStringLiteral("timeline")), Qt::Key_End);
    QVERIFY(!walk->steps().playing());
    QCOMPARE(play->text(), QStringLiteral("播放"));
}

void MainWindowTest::walkClosesWithEscAndGivesTheFocusBackToTH()
{
    LearningWindow *walk = openWalk(QStringLiteral("a+(b)"));
    QVERIFY(walk);
    // The key goes to the application's focus widget, which is null until the walk is active.
    QTRY_VERIFY(walk->isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!walk->isVisible());
    // The window system hands activation back in its own time, and the focus can be read only
    // after that.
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
    LearningWindow *walk = openWalk(QStringLiteral("a-b+c"));
    QVERIFY(walk);
    // Step 9 is the third of the five reading steps (6 + 3). Both the place and the reading's
    // labels would show if either were carried over to the new conversion.
    walk->steps().moveTo(9); // reading the forms back
    QVERIFY(walk->findChild<QLabel *>(QStringLiteral("programFormRead"))->isVisible());
    convert(QStringLiteral("a b"));
    // At the new conversion's first step, this program's steps alone; the
    // conversion itself is what is said.
    QVERIFY(walk->isVisible());
    QCOMPARE(walk->steps().current(), std::size_t{1});
    // Three characters, the space among them, and the end make 4 steps.
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("position"))->text(), QStringLiteral("转换 第 1 / 4 步"));
    QVERIFY(!walk->findChild<QLabel *>(QStringLiteral("programFormRead"))->isVisible());
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("read"))->text(), QStringLiteral("a"));
    QCOMPARE(window->findChild<Announcer *>()->sentence(),
             QString::fromStdU16String(convertAction(u"a b").announcement));
    walk->steps().moveTo(2);
    QCOMPARE(walk->findChild<QLabel *>(QStringLiteral("note"))->text(),
             QStringLiteral("第 2 个字符“空格”不是字母、数字或运算符"));
    // TZ was emptied: a conversion of nothing leaves nothing to walk.
    QTest::mouseClick(Crun, Qt::LeftButton);
    QVERIFY(!walk->isVisible());
}

void MainWindowTest::walkSitsBesideTheWindowClearOfItsControls()
{
    LearningWindow *walk = openWalk(QStringLiteral("a*(b+c)"));
    QVERIFY(walk);
    QVERIFY(QTest::qWaitForWindowExposed(walk));
    const QRect screen = walk->screen()->availableGeometry();
    const QRect form = window->frameGeometry();
    // Skipped only when both directions are too small. A screen too narrow for the two side by
    // side still counts if it is tall enough for one above the other.
    if (screen.width() < form.width() + walk->width() && screen.height() < form.height() + walk->height())
        QSKIP("the screen holds the window and the walk neither side by side nor one above the other");
    const QRect walkPlace = walk->frameGeometry();
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget *control : {static_cast<QWidget *>(TZ), static_cast<QWidget *>(TH), static_cast<QWidget *>(Crun),
                             static_cast<QWidget *>(message)}) {
        // A control's own position is relative to its parent, so it is mapped to the screen to be
        // comparable with the walk's frame.
        const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(!walkPlace.intersects(place), qPrintable(control->objectName()));
    }
    QVERIFY(walk->screen()->availableGeometry().contains(walkPlace));
}

void MainWindowTest::walkKeysStillWorkWhenNextReachesTheLastStep()
{
    LearningWindow *walk = openWalk(QStringLiteral("a+b"));
    QVERIFY(walk);
    QTRY_VERIFY(walk->isActiveWindow());
    auto *next = walk->findChild<QPushButton *>(QStringLiteral("next"));
    next->setFocus();
    // The loop ends because Next is disabled on the last step. That is the moment under test: a
    // disabled button cannot keep the focus, and the walk's keys need it to be somewhere in the
    // walk.
    while (next->isEnabled())
        QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(walk->steps().current(), walk->findChild<QSlider *>(QStringLiteral("timeline"))->maximum());
    QVERIFY(walk->isAncestorOf(QApplication::focusWidget())); // not lost with 下一步
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(walk->steps().current(), std::size_t{1});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!walk->isVisible());
}

void MainWindowTest::walkGrowsWithItsWindow()
{
    LearningWindow *walk = openWalk(QStringLiteral("a-b+c"));
    QVERIFY(walk);
    walk->steps().moveTo(4);
    auto *stack = walk->findChild<QWidget *>(QStringLiteral("programStack"));
    auto *note = walk->findChild<QLabel *>(QStringLiteral("note"));
    // Both sizes are measured before any resizing, as the base for the doubling below and for the
    // return to the default.
    const int stackHeight = stack->height();
    const qreal notePoints = note->font().pointSizeF();
    // Nothing is smaller than the window's own font.
    QVERIFY(notePoints >= window->font().pointSizeF());
    QVERIFY(walk->windowFlags() & Qt::WindowMaximizeButtonHint);
    walk->resize(1920, 1200); // as a teacher maximises it on a projector's screen
    QTRY_VERIFY(stack->height() >= 2 * stackHeight);
    QVERIFY(note->font().pointSizeF() >= 2 * notePoints);
    QVERIFY(walk->rect().contains(stack->geometry()));
    QVERIFY(walk->rect().contains(walk->findChild<QPushButton *>(QStringLiteral("close"))->geometry()));
    // Back to its default size, and no smaller.
    walk->resize(100, 100);
    // 100 by 100 is below the window's minimum, so Qt stops at that minimum. Getting exactly the
    // first height back shows that the default size is also the smallest.
    QTRY_COMPARE(stack->height(), stackHeight);
}

// Every sentence whole in its box at every step, as the window's own font
// sets it, for a textbook exercise's length and for the longest entries.
void MainWindowTest::walkSentencesAreWholeAtEveryStep_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("an exercise's length") << QStringLiteral("1-2+3-4+5*6/(7-8)%9-1+2*3");
    // Seven parentheses open before the first one closes, so the entries waiting on the stack grow
    // long.
    QTest::newRow("one entry nearly the whole text") << QStringLiteral("1-(2+(3-(4+(5-(6+(7-(8+9)))))))");
    // Three parentheses open and two close, so one is still on the stack when the text ends.
    QTest::newRow("entries left over") << QStringLiteral("((1+2)*3-(4/5)%6+7*8-9");
}

void MainWindowTest::walkSentencesAreWholeAtEveryStep()
{
    QFETCH(QString, input);
    LearningWindow *walk = openWalk(input);
    QVERIFY(walk);
    const QStringList names = {QStringLiteral("programAction"), QStringLiteral("textbookAction"),
                               QStringLiteral("programOutput"), QStringLiteral("textbookOutput"),
                               QStringLiteral("note")};
    // The number of steps differs with the input, so the loop asks for one step after another and
    // leaves when the walk does not arrive there: with 11 steps, asking for 12 ends it. 200 is
    // only an upper bound.
    for (int step = 1; step <= 200; ++step) {
        walk->steps().moveTo(static_cast<std::size_t>(step));
        if (walk->steps().current() != static_cast<std::size_t>(step))
            break;
        for (const QString &name : names) {
            const auto *label = walk->findChild<QLabel *>(name);
            QVERIFY(label);
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            // Measures the sentence wrapped at the label's present width, in a rectangle too tall
            // to limit it. A sentence that wraps to three lines of 16 px needs 48 and fails in a
            // box of 40.
            const int needed = label->fontMetrics()
                                   .boundingRect(QRect(0, 0, label->width(), 100000),
                                                 Qt::TextWordWrap | label->alignment(), label->text())
                                   .height();
            QVERIFY2(needed <= label->height(), qPrintable(QStringLiteral("step %1, %2 needs %3 of %4 px: %5")
                                                               .arg(step)
                                                               .arg(name)
                                                               .arg(needed)
                                                               .arg(label->height())
                                                               .arg(label->text())));
        }
    }
}
