#include "window/qt/main_window.h"

#include "words/announcement.h"
#include "words/captions.h"
#include "words/convert/convert_action.h"
#include "words/layout.h"
#include "window/qt/announcer.h"
#include "window/qt/apply_screen.h"
#include "window/qt/background.h"
#include "window/qt/learning_window.h"
#include "window/qt/qt_bridge.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QString>

#include <memory>

Form1::Form1(QWidget *parent)
    : QWidget(parent), background(backgroundPicture(devicePixelRatioF())), TZ(new QLineEdit(this)),
      TH(new QLineEdit(this)), Crun(new QPushButton(fromView(captions::convertButton), this)),
      message(new QLabel(this)), announcer(new Announcer(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(fromView(captions::window));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    setFont(interfaceFont());
    resize(layout::toPixels(layout::clientWidth, 96), layout::toPixels(layout::clientHeight, 96));

    // Fixed places, as drawn against the background; resizing moves nothing.
    TZ->setObjectName(QStringLiteral("TZ"));
    TZ->setGeometry(logicalPixels(layout::TZ));
    TZ->setAccessibleName(fromView(captions::inputBox));

    TH->setObjectName(QStringLiteral("TH"));
    TH->setGeometry(logicalPixels(layout::TH));
    TH->setAccessibleName(fromView(captions::outputBox));
    TH->setReadOnly(true); // still selectable and copyable
    // Before the first conversion TH's tooltip names its menu alone.
    lastSteps = explainBeforeConverting();
    attachExplanation(lastSteps, TH);

    Crun->setObjectName(QStringLiteral("Crun"));
    Crun->setGeometry(logicalPixels(layout::Crun));

    message->setObjectName(QStringLiteral("message"));
    message->setGeometry(logicalPixels(layout::message));
    QPalette red = message->palette();
    red.setColor(QPalette::WindowText, QColor(layout::messageRed, layout::messageGreen, layout::messageBlue));
    message->setPalette(red);
    message->setAutoFillBackground(false);

    // In the order of Form1Control.
    controls = {TZ, TH, Crun, message};
    for (std::size_t i = 1; i < form1TabOrder.size(); ++i)
        setTabOrder(control(form1TabOrder[i - 1]), control(form1TabOrder[i]));
    TZ->setFocus();

    TZ->installEventFilter(this);
    TH->installEventFilter(this);
    message->installEventFilter(this);
    for (QWidget *control : std::initializer_list<QWidget *>{TZ, TH, Crun, message})
        tooltip.keepClearOf(control);
    connect(Crun, &QPushButton::clicked, this, &Form1::convert);
    connect(TZ, &QLineEdit::returnPressed, Crun, &QPushButton::click);
    TH->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TH, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const std::unique_ptr<QMenu> menu(createOutputMenu());
        menu->exec(TH->mapToGlobal(at));
    });
}

QMenu *Form1::createOutputMenu()
{
    QMenu *menu = TH->createStandardContextMenu();
    menu->addSeparator();
    const std::pair<std::u16string_view, StepMethod> entries[] = {{captions::copyProgramSteps, StepMethod::Program},
                                                                  {captions::copyTextbookSteps, StepMethod::Textbook}};
    for (const auto &[caption, method] : entries) {
        QAction *action = menu->addAction(fromView(caption));
        action->setObjectName(method == StepMethod::Program ? QStringLiteral("copyProgramSteps")
                                                            : QStringLiteral("copyTextbookSteps"));
        // Nothing to copy until something was converted.
        action->setEnabled(!lastConverted.empty());
        connect(action, &QAction::triggered, this, [this, method = method] { copySteps(method); });
    }
    QAction *walk = menu->addAction(fromView(captions::walkSteps));
    walk->setObjectName(QStringLiteral("walkSteps"));
    walk->setEnabled(!lastConverted.empty());
    connect(walk, &QAction::triggered, this, [this] { openLearning(LearningTabId::Walk); });
    // Open with nothing converted too: a new problem starts it.
    QAction *practise = menu->addAction(fromView(captions::practise));
    practise->setObjectName(QStringLiteral("practise"));
    connect(practise, &QAction::triggered, this, [this] { openLearning(LearningTabId::Practice); });
    QAction *quiz = menu->addAction(fromView(captions::takeQuiz));
    quiz->setObjectName(QStringLiteral("takeQuiz"));
    connect(quiz, &QAction::triggered, this, [this] { openLearning(LearningTabId::Quiz); });
    return menu;
}

void Form1::copySteps(StepMethod method)
{
    const StepTableCopy copy = copyStepTable(lastConverted, method, LineEnd::Lf);
    auto *mime = new QMimeData;
    mime->setText(fromView(copy.plainText));
    mime->setData(QStringLiteral("text/html"), QByteArray::fromStdString(htmlDocument(copy.html)));
    QApplication::clipboard()->setMimeData(mime);
}

void Form1::openLearning(LearningTabId tab)
{
    if (!learning) {
        learning = new LearningWindow(this, announcer);
        tooltip.keepClearOf(learning);
        connect(learning, &LearningWindow::closed, this, [this] {
            activateWindow();
            TH->setFocus();
        });
        // As if typed and converted: Ctrl+Z in TZ brings the text before back.
        connect(learning, &LearningWindow::newProblemWanted, this, [this](const QString &problem) {
            TZ->selectAll();
            TZ->insert(problem);
            convert();
        });
        connect(learning, &LearningWindow::outputVeiled, this, [this](bool veiled) {
            if (veiled != outputVeiled) {
                outputVeiled = veiled;
                showOutput();
            }
        });
    }
    learning->open(tab, lastConverted);
}

void Form1::paintEvent(QPaintEvent *)
{
    // At its own size from the top-left corner: never stretched, each of its
    // pixels on one of the screen's.
    QPainter(this).drawImage(QRect(0, 0, layout::backgroundWidth, layout::backgroundHeight), background);
}

void Form1::convert()
{
    TH->clear();
    message->clear();
    const QString input = TZ->text();
    const ConvertOutcome outcome = convertAction(toView(input));
    if (outcome.inputCleared)
        TZ->clear(); // unlike setText(""), Ctrl+Z brings the text back
    lastOutput = outcome.output;
    lastMessage = outcome.message;
    lastSteps = outcome.steps;
    // A conversion the open quiz asks about is neither shown in TH nor
    // said: the question says what is asked.
    outputVeiled = learning && learning->veilsConversionOf(outcome.converted);
    showOutput();
    attachExplanation(outcome.reason, message);
    // Where-am-I in TZ then says why the message shows.
    TZ->setAccessibleDescription(fromView(outcome.reason.plainText));
    lastConverted = outcome.converted;
    if (!outputVeiled)
        announcer->announce(fromView(outcome.announcement));
    // The learning window never shows another conversion than the last.
    if (learning && learning->isVisible())
        learning->converted(lastConverted);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Qt's undo tells a screen reader nothing: TZ's undo is done here, and
    // what it brought back is said.
    if (watched == TZ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo)) {
        const QString before = TZ->text();
        TZ->undo();
        if (TZ->text() != before)
            announcer->announce(fromView(undoAnnouncement(toView(TZ->text()))));
        return true;
    }
    // Shift+F10 opens TH's menu as the menu key does, under the box's
    // corner; Qt gives only the menu key a context menu event.
    if (watched == TH && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            emit TH->customContextMenuRequested(QPoint(0, TH->height()));
            return true;
        }
    }
    if ((watched == TH || watched == message) && event->type() == QEvent::ToolTip) {
        tooltip.show(*static_cast<QHelpEvent *>(event), static_cast<QWidget *>(watched));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::showOutput()
{
    applyScreen(controls, form1Screen(lastOutput, lastMessage, outputVeiled));
    attachExplanation(outputVeiled ? explainBeforeConverting() : lastSteps, TH);
}

void Form1::attachExplanation(const Explanation &explanation, QWidget *control)
{
    control->setToolTip(fromView(explanation.richText));
    control->setAccessibleDescription(fromView(explanation.plainText));
}
