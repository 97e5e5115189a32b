// The form and its conversion: typing, pasting, the button and Enter, the outcome in TH and message.

#include "tests/qt/main_window_fixture.h"

#include "words/convert/convert_action.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>

// Drives the main window as a user would and checks what a conversion leaves behind. Text gets
// into TZ by typing, pasting or setText, a click on Crun or Enter converts it, and the result is
// read from TH, message and TZ. An invalid character empties the output so far and, at the end,
// the input box, but the operators already stacked survive it; a full stack stops the conversion
// and by itself leaves the input alone. Qt Test runs each _data function before the test of the
// same name, which then runs once per row.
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
    // The "a" is dropped at the first space and the "+" waits on the stack; the second space finds
    // no output to drop, then "b" goes out and the "+" follows at the end.
    QTest::newRow("spaces are invalid and empty the input") << "a + b"
                                                            << "b+" << error << "";
    QTest::newRow("a lone invalid character") << "$"
                                              << "" << error << "";
    QTest::newRow("Chinese text is invalid") << QStringLiteral("甲+乙") << "+" << error << "";
    // The "+" takes one of the 20 places, so 19 parens fit and the 20th stops the conversion; "c"
    // is never read and "+" never comes out.
    QTest::newRow("stack full shows the output so far") << "ab+" + QString(20, u'(') + "c"
                                                        << "ab" << stackFull << "ab+" + QString(20, u'(') + "c";
    // Two rules meet here: the message is that of the full stack, yet the space read earlier still
    // empties the box.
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
    // The input is valid and stays in the box, so each further click converts the same text again;
    // state kept between conversions would show as a longer output.
    convert(QStringLiteral("a*(b+c)"));
    QTest::mouseClick(Crun, Qt::LeftButton);
    QTest::mouseClick(Crun, Qt::LeftButton);
    QCOMPARE(TH->text(), QStringLiteral("abc+*"));
}

void MainWindowTest::aClickAfterAnErrorRemovesTheMessage()
{
    convert(QStringLiteral("a.b"));
    QCOMPARE(message->text(), QStringLiteral("输入错误！！"));
    QCOMPARE(TZ->text(), QString());
    // The error has emptied the box, so this click converts an empty input, which gives neither
    // output nor message.
    QTest::mouseClick(Crun, Qt::LeftButton);
    QCOMPARE(message->text(), QString());
    QCOMPARE(TH->text(), QString());
}

void MainWindowTest::undoBringsBackTheClearedInput()
{
    convert(QStringLiteral("a + b"));
    QCOMPARE(TZ->text(), QString());
    // QLineEdit::setText drops the undo history, so the window has to empty the box by an edit
    // that Ctrl+Z can take back.
    QTest::keyClick(TZ, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(TZ->text(), QStringLiteral("a + b"));
}

void MainWindowTest::enterInTheInputBoxConverts()
{
    // Made before any key is sent, so that it sees every click. A count of one shows that Enter
    // goes through the button, and not twice.
    QSignalSpy clicks(Crun, &QPushButton::clicked);
    QTest::keyClicks(TZ, QStringLiteral("a-b+c"));
    QTest::keyClick(TZ, Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(TH->text(), QStringLiteral("abc+-"));
}

void MainWindowTest::inputTooLongIsReported()
{
    // The box holds at most 32,767 characters, exactly what the conversion
    // accepts; a longer paste is cut there and converts normally.
    QCOMPARE(TZ->maxLength(), 32767);
    TZ->setText(QString(40000, u'x'));
    QTest::mouseClick(Crun, Qt::LeftButton);
    // An operand goes straight to the output, so a text of letters alone comes out unchanged and
    // any lost character would show.
    QCOMPARE(TH->text(), QString(32767, u'x'));
    QCOMPARE(message->text(), QString());

    // Should the box ever hold more, the refusal is shown, not hidden.
    TZ->setMaxLength(40000);
    TZ->setText(QString(32768, u'x'));
    QTest::mouseClick(Crun, Qt::LeftButton);
    QCOMPARE(TH->text(), QString());
    QCOMPARE(message->text(), QStringLiteral("输入过长！！"));
}

void MainWindowTest::outputCanBeSelectedAndCopiedButNotTyped()
{
    convert(QStringLiteral("a+b"));
    TH->setFocus();
    QTest::keyClicks(TH, QStringLiteral("zz"));
    QCOMPARE(TH->text(), QStringLiteral("ab+"));
    QVERIFY(TH->isReadOnly());
    // Read-only must not mean disabled: the box still takes the focus, a selection and the copy
    // key.
    QTest::keyClick(TH, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(TH, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab+"));
}

void MainWindowTest::pastedHostileTextIsInvalidUnitByUnit_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("output");

    // The length is passed along because the text may hold a NUL, which would otherwise end it,
    // and single surrogates that no string literal can spell.
    auto units = [](std::initializer_list<char16_t> list) {
        return QString::fromUtf16(list.begin(), qsizetype(list.size()));
    };
    QTest::newRow("lone high surrogate") << units({u'a', u'+', 0xD800, u'b'}) << "b+";
    QTest::newRow("lone low surrogate") << units({0xDC00, u'a', u'*', u'b'}) << "ab*";
    QTest::newRow("NUL") << units({u'a', 0, u'+', u'b'}) << "b+";
    QTest::newRow("bidirectional override") << QStringLiteral("a+\u202Eb\u202C") << "+";
    QTest::newRow("combining mark") << QStringLiteral("a\u0301+b") << "b+";
    // Both surrogates are invalid units of their own; the "+" read before them is on the stack and
    // comes out after "b".
    QTest::newRow("emoji, two units") << QStringLiteral("a+\U0001F600b") << "b+";
    QTest::newRow("full-width operators") << QStringLiteral("（a＋b）") << "";
    // The full-width paren drops the "a" but is not stacked, so the later "+" meets the "*"
    // directly and pops it: "b*", then "c" and "+".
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

    QApplication::clipboard()->setText(pasted);
    TZ->paste();
    QCOMPARE(TZ->text(), pasted); // the box keeps what was pasted, unit for unit
    QTest::mouseClick(Crun, Qt::LeftButton);

    QCOMPARE(TH->text(), output);
    QCOMPARE(message->text(), QStringLiteral("输入错误！！"));
    QCOMPARE(TZ->text(), QString());
    // The description opens with the place of an invalid character, as in "第 2 个字符".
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
    TZ->setText(QString(32767, u'('));
    QTest::mouseClick(Crun, Qt::LeftButton);
    QCOMPARE(message->text(), QStringLiteral("栈已满！！"));
    QCOMPARE(TH->text(), QString());
    QCOMPARE(TZ->text().size(), 32767); // nothing invalid: the input stays
}

void MainWindowTest::thousandsOfClicksStayCorrectAndResponsive()
{
    // A valid text, one with an invalid character and one that overfills the stack take turns, so
    // whatever one conversion left behind would show in the next. The two arrays go together by
    // index.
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
    // A queued call runs only when the window's events are handled, so it shows that the clicks
    // left no long backlog.
    QMetaObject::invokeMethod(
        window.get(), [&answered] { answered = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(answered, 1000);
    // The last round (2999 % 3 is 2) leaves its 25 parens in the box, since a full stack keeps the
    // input; typing would add to them.
    TZ->clear();
    QTest::keyClicks(TZ, QStringLiteral("+x"));
    QTest::keyClick(TZ, Qt::Key_Return);
    QCOMPARE(TH->text(), QStringLiteral("x+"));
}

void MainWindowTest::startsWithFocusInTheInputAndTabsInOrder()
{
    // Without an active window there is no focus widget to ask for, so this and the wait must come
    // before the checks.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), TZ);
    QCOMPARE(TZ->nextInFocusChain(), TH);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), TH);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Crun);
    // The message is read, not operated, so Tab passes it by.
    QCOMPARE(message->focusPolicy(), Qt::NoFocus);
}
