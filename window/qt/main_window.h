#pragma once

// Form1 is the program's only window. Pressing Crun (or Enter in TZ) empties
// TH and message, hands TZ's text to convertAction, and applies what it
// returns: the output in TH, the message, if any, in message, and TZ
// emptied (undoably) after an invalid character. TH's tooltip then lists
// the steps that produced the output and compares them with the textbook
// method, and message's tooltip says what went wrong and where; screen
// readers get the same as accessible descriptions. The announcer has a
// screen reader say the outcome without moving the focus, and TZ's
// description holds why the message shows while it does; an undo in TZ is
// spoken too.
// TH's context menu adds, after the box's own entries, copying the whole
// step table of the last conversion, by this program's rules or the
// textbook's, as plain text and HTML, and a walk through its steps at the
// learner's own pace, which follows each new conversion from its first step
// and gives the focus back to TH when it closes.
// The captions of the two boxes are part of the background picture.

#include "words/convert/convert_action.h"
#include "words/explain/explanation.h"
#include "words/explain/step_table_copy.h"
#include "words/tabs/learning_tab.h"
#include "window/qt/clear_tooltip.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstddef>
#include <string>

class Announcer;
class QLabel;
class QMenu;
class QLineEdit;
class QPushButton;
class LearningWindow;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // TH's context menu as it would open now; the caller owns it.
    QMenu *createOutputMenu();
    // The learning window (the walk, the practice and the quiz), once it
    // was opened.
    LearningWindow *learningWindow() const { return learning; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void convert();
    // TH as the last conversion left it, or, veiled while a question waits
    // for its answer, empty with its menu's line alone.
    void showOutput();
    void copySteps(StepMethod method);
    void openLearning(LearningTabId tab);
    static void attachExplanation(const Explanation &explanation, QWidget *control);

    QImage background;
    QLineEdit *TZ;
    QLineEdit *TH;
    QPushButton *Crun;
    QLabel *message;
    Announcer *announcer;
    ClearTooltip tooltip; // TH's and message's, clear of the form and the learning window
    LearningWindow *learning = nullptr;
    std::u16string lastConverted; // what the step tables and the walk describe
    // Form1's controls, in the order of Form1Control.
    std::array<QWidget *, Screen<Form1Control>::size> controls{};
    QWidget *control(Form1Control c) const { return controls[static_cast<std::size_t>(c)]; }
    std::u16string lastOutput;  // TH's text after the last conversion
    std::u16string lastMessage; // message's
    Explanation lastSteps;      // TH's explanation
    bool outputVeiled = false;
};
