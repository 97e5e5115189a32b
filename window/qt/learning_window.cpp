#include "window/qt/learning_window.h"

#include "window/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/practice_view.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_view.h"
#include "window/qt/step_stage.h"
#include "window/qt/step_walk_view.h"
#include "window/qt/tree_drawing.h"
#include "window/qt/walk_column.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include <functional>
#include <utility>

LearningWindow::LearningWindow(QWidget *owner, Announcer *voice)
    // Its own title, a maximise and a close button: a teacher maximises it
    // on a projector's screen.
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint),
      announcer(voice), stage(std::make_unique<StepStage>(this)),
      closeButton(new QPushButton(fromView(captions::closeWalk), this))
{
    setObjectName(QStringLiteral("walk"));
    setWindowTitle(fromView(captions::walk));
    setAccessibleName(fromView(captions::walk));
    // Its default size at least; larger, everything in it grows alike.
    setMinimumSize(logicalPixels(layout::walk::width), logicalPixels(layout::walk::height));
    resize(minimumSize());
    closeButton->setObjectName(QStringLiteral("close"));
    closeButton->setAutoDefault(false);

    // The tabs, in the order of LearningTabId.
    addTab(std::make_unique<StepWalkView>(this, *stage, *announcer, frame()), captions::walkSteps, "walkTab",
           layout::walk::walkTab);
    addTab(std::make_unique<PracticeView>(this, *stage, *announcer, frame()), captions::practise, "practiceTab",
           layout::walk::practiceTab);
    addTab(std::make_unique<QuizView>(this, *stage, *announcer, frame()), captions::takeQuiz, "quizTab",
           layout::walk::quizTab);
    // Each tab's own controls hidden until it opens.
    for (const Tab &tab : tabs)
        tab.view->leave();
    checkTabs();
    setFocusOrder();
    layOut();

    connect(stage->next, &QPushButton::clicked, this, [this] { view(current).goOn(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Wherever the focus is in the window, before the control's own keys.
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence(Qt::Key_Left), [this] { view(current).moveKey(Qt::Key_Left); }},
        {QKeySequence(Qt::Key_Right), [this] { view(current).goOn(); }},
        {QKeySequence(Qt::Key_Home), [this] { view(current).moveKey(Qt::Key_Home); }},
        {QKeySequence(Qt::Key_End), [this] { view(current).moveKey(Qt::Key_End); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { view(current).undoKey(); }},
        {QKeySequence(Qt::Key_Escape), [this] { close(); }},
    };
    for (const auto &[key, action] : keys) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

LearningWindow::~LearningWindow() = default;

void LearningWindow::addTab(std::unique_ptr<LearningTab> tabView, std::u16string_view caption, const char *name,
                            layout::Rect at)
{
    auto *button = new QPushButton(fromView(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    // The open tab is shown checked; the window keeps it so.
    button->setCheckable(true);
    const auto id = static_cast<LearningTabId>(tabs.size());
    connect(button, &QPushButton::clicked, this, [this, id] { openTab(id); });
    tabs.push_back({std::move(tabView), button, at});
}

StepWalkView &LearningWindow::steps() const
{
    return static_cast<StepWalkView &>(view(LearningTabId::Walk));
}

const PracticeView &LearningWindow::practice() const
{
    return static_cast<const PracticeView &>(view(LearningTabId::Practice));
}

const QuizView &LearningWindow::quiz() const
{
    return static_cast<const QuizView &>(view(LearningTabId::Quiz));
}

void LearningWindow::open(LearningTabId tab, std::u16string_view converted)
{
    if (!view(tab).opensOn(converted))
        return;
    walked = converted;
    if (tab != current) {
        view(current).leave();
        current = tab;
    }
    checkTabs();
    view(tab).enter(walked);
}

void LearningWindow::openTab(LearningTabId tab, std::size_t step)
{
    // The open tab stays open, and so does any where the other cannot show
    // the text.
    if (tab == current || !view(tab).opensOn(walked)) {
        checkTabs();
        return;
    }
    open(tab, walked);
    if (step > 0)
        view(tab).moveTo(step);
}

void LearningWindow::converted(std::u16string_view text)
{
    walked = text;
    // The practice says why an empty text cannot be practised, and the quiz
    // why it asks about another; there is no walk through nothing.
    if (!view(current).opensOn(text)) {
        hide(); // the focus stays where the conversion was asked for
        return;
    }
    view(current).converted(text);
}

void LearningWindow::convertProblem(std::u16string_view problem)
{
    emit newProblemWanted(fromView(problem));
}

void LearningWindow::checkTabs()
{
    for (std::size_t i = 0; i < tabs.size(); ++i)
        tabs[i].button->setChecked(static_cast<LearningTabId>(i) == current);
}

// As the controls stand, top to bottom: the tabs, the practice's methods
// and actions in the textbook's column's place; at the reading's last step
// each tree, above the timeline; the moves, 下一步 and 换一题 in one row;
// the quiz's options and buttons; the close button.
void LearningWindow::setFocusOrder()
{
    std::vector<QWidget *> order;
    for (const Tab &tab : tabs)
        order.push_back(tab.button);
    for (QWidget *w : practice().choicesAndActions())
        order.push_back(w);
    order.push_back(stage->program->trees);
    order.push_back(stage->textbook->trees);
    for (QWidget *w : steps().moves())
        order.push_back(w);
    order.push_back(stage->next);
    order.push_back(practice().newProblem());
    for (QWidget *w : quiz().controlsInOrder())
        order.push_back(w);
    order.push_back(closeButton);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void LearningWindow::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const char16_t key = event->key() == Qt::Key_Backspace ? u'\b' : text.size() == 1 ? text.at(0).unicode() : 0;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool alt = event->modifiers() & Qt::AltModifier;
    // The open tab's own keys first; then, plain, the tabs' letters.
    if (key && !alt && view(current).keyPressed(key, control))
        return;
    if (key && !alt && !control)
        for (std::size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i].view->opensBy(key)) {
                openTab(static_cast<LearningTabId>(i));
                return;
            }
    QWidget::keyPressEvent(event);
}

void LearningWindow::showBeside()
{
    if (!isVisible()) {
        place();
        QWidget::show();
    }
}

void LearningWindow::activate()
{
    raise();
    activateWindow();
}

void LearningWindow::hideEvent(QHideEvent *event)
{
    view(current).windowHidden();
    QWidget::hideEvent(event);
}

void LearningWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}
