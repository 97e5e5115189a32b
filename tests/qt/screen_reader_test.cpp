// What a screen reader is told: the boxes' names and every outcome.

#include "tests/qt/main_window_fixture.h"

#include "words/announcement.h"
#include "words/convert/convert_action.h"
#include "window/qt/announcer.h"
#include "window/qt/learning_window.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>

namespace {

// The announcer's moments of being shown: a screen reader speaks it as it
// is shown (Qt tells AT-SPI with each show event).
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget *watched) { watched->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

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
    const ShowCounter shown(announcerWidget);
    // The same error twice in a row is said twice; TZ's description says why
    // the message shows while it does.
    const QString inputs[] = {QStringLiteral("9-3+2*4"), QStringLiteral("a b"), QStringLiteral("a b"), QString()};
    for (const QString &input : inputs) {
        const ConvertOutcome outcome = convertAction(input.toStdU16String());
        const int shows = shown.shows;
        convert(input);
        QCOMPARE(announcer->text(QAccessible::Name), QString::fromStdU16String(outcome.announcement));
        QCOMPARE(shown.shows, shows + 1);
        QCOMPARE(TZ->accessibleDescription(), QString::fromStdU16String(outcome.reason.plainText));
    }
}

void MainWindowTest::screenReadersHearWhatAnUndoBroughtBack()
{
    auto *announcerWidget = window->findChild<Announcer *>();
    QAccessibleInterface *announcer = QAccessible::queryAccessibleInterface(announcerWidget);
    const ShowCounter shown(announcerWidget);
    convert(QStringLiteral("a + b"));
    const int shows = shown.shows;
    QTest::keyClick(TZ, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TZ->text(), QStringLiteral("a + b"));
    QCOMPARE(announcer->text(QAccessible::Name), QString::fromStdU16String(undoAnnouncement(u"a + b")));
    QCOMPARE(shown.shows, shows + 1);
    // Nothing left to undo: nothing said.
    while (TZ->isUndoAvailable())
        TZ->undo();
    const int showsWhenNothingIsLeft = shown.shows;
    QTest::keyClick(TZ, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.shows, showsWhenNothingIsLeft);
}

// Each control is what it looks like: the learning window's tabs are tabs,
// the practice's choices radio buttons, the quiz's options plain buttons,
// not the check boxes Qt makes of checkable buttons.
void MainWindowTest::screenReadersMeetEachControlAsWhatItIs()
{
    LearningWindow *walk = openQuiz(QStringLiteral("a-b+c"));
    QVERIFY(walk);
    const auto interfaceOf = [walk](const char *name) {
        return QAccessible::queryAccessibleInterface(walk->findChild<QPushButton *>(QLatin1String(name)));
    };
    const struct {
        const char *name;
        QAccessible::Role role;
        QString heard;
    } controls[] = {
        {"walkTab", QAccessible::PageTab, QStringLiteral("逐步演示(Z)")},
        {"practiceTab", QAccessible::PageTab, QStringLiteral("练习(L)")},
        {"quizTab", QAccessible::PageTab, QStringLiteral("测验(K)")},
        {"practiseTextbook", QAccessible::RadioButton, QStringLiteral("教科书算法(J)")},
        {"practiseProgram", QAccessible::RadioButton, QStringLiteral("本程序(B)")},
        {"practiseReading", QAccessible::RadioButton, QStringLiteral("读回(D)")},
        {"optionA", QAccessible::Button, QString()},
    };
    for (const auto &c : controls) {
        QAccessibleInterface *control = interfaceOf(c.name);
        QVERIFY2(control, c.name);
        QCOMPARE(control->role(), c.role);
        if (!c.heard.isEmpty()) {
            QCOMPARE(control->text(QAccessible::Name), c.heard);
        }
    }
    // The choices are one group's, named as the practice.
    QAccessibleInterface *group = interfaceOf("practiseReading")->parent();
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("练习"));
    QCOMPARE(group->childCount(), 3);
    // The tab open is the one selected.
    QVERIFY(interfaceOf("quizTab")->state().selected);
    QVERIFY(!interfaceOf("walkTab")->state().selected);
    QVERIFY(!interfaceOf("optionA")->state().checkable);
    // Pressed by a screen reader, a tab opens, once the question waiting
    // is answered or skipped: before, the quiz stays.
    interfaceOf("walkTab")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(walk->isOpen(LearningTabId::Quiz));
    QVERIFY(interfaceOf("quizTab")->state().selected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    interfaceOf("walkTab")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(walk->isOpen(LearningTabId::Walk));
    QVERIFY(interfaceOf("walkTab")->state().selected);
    QTest::keyClick(QApplication::focusWidget(), 'l');
    QVERIFY(interfaceOf("practiseTextbook")->state().checked);
    QVERIFY(!interfaceOf("practiseReading")->state().checked);
}
