/*
 * Builds the tabbed window and passes events between Form1 and the open tab. Form1 calls in
 * through open, converted and veilsConversionOf; tab buttons, shortcuts and unclaimed keys go to
 * tabs, which routes them. The views call back through the LearningFrame overrides, and what needs
 * Form1 leaves as a signal. A tab's index in views is its LearningTabId, so the order of the
 * addTab calls matters.
 */
#include "window/qt/learning_window.h"

#include "words/captions.h"
#include "window/qt/announcer.h"
#include "window/qt/practice_view.h"
#include "window/qt/qt_bridge.h"
#include "window/qt/quiz_view.h"
#include "window/qt/role_button.h"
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
      announcer(voice), stage(std::make_unique<StepStage>(this)), tabs([this](LearningTabId open) { checkTabs(open); }),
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
    setFocusOrder();
    // Called here because Qt holds back a hidden window's resize event until it is shown, so the
    // resize above has laid out nothing yet.
    layOut();

    connect(stage->next, &QPushButton::clicked, this, [this] { tabs.shown().move(WalkMove::Next); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Wherever the focus is in the window, before the control's own keys.
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence(Qt::Key_Left), [this] { tabs.shown().move(WalkMove::Previous); }},
        {QKeySequence(Qt::Key_Right), [this] { tabs.shown().move(WalkMove::Next); }},
        {QKeySequence(Qt::Key_Home), [this] { tabs.shown().move(WalkMove::First); }},
        {QKeySequence(Qt::Key_End), [this] { tabs.shown().move(WalkMove::Last); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { tabs.keyPressed(u'z', true); }},
        // A box the learner types in takes its own copy first.
        {QKeySequence(QKeySequence::Copy), [this] { tabs.keyPressed(u'c', true); }},
        {QKeySequence(Qt::Key_Escape), [this] { close(); }},
    };
    for (const auto &[key, action] : keys) {
        auto *shortcut = new QShortcut(key, this);
        // Confines the keys to this window and its children, so Left or Ctrl+Z typed in Form1
        // keeps its usual effect there.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The connection stores its own copy of action, so the local table may go when the
        // constructor ends.
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

// Defaulted here, where StepStage is complete, as its unique_ptr needs. Members go in reverse
// order of declaration: tabs, then views, then the stage the views refer to.
LearningWindow::~LearningWindow() = default;

void LearningWindow::addTab(std::unique_ptr<PlacedTab> tabView, std::u16string_view caption, const char *name,
                            layout::Rect at)
{
    // The open tab is shown checked; the window keeps it so.
    auto *button = new RoleButton(fromView(caption), QAccessible::PageTab, this);
    button->setObjectName(QString::fromLatin1(name));
    // Read before push_back, so the size is the new tab's index: 0 for the first call, 1 for the
    // second.
    const auto id = static_cast<LearningTabId>(views.size());
    connect(button, &QPushButton::clicked, this, [this, id] { tabs.request(id); });
    views.push_back({std::move(tabView), button, at});
    // The view itself lives on the heap, so this reference stays good when views grows and moves
    // its entries.
    tabs.add(*views.back().view);
}

StepWalkView &LearningWindow::steps() const
{
    // Unchecked cast: right only while the constructor adds the StepWalkView at the index of
    // LearningTabId::Walk. practice() and quiz() depend on their places likewise.
    return static_cast<StepWalkView &>(tabs.tab(LearningTabId::Walk));
}

const PracticeView &LearningWindow::practice() const
{
    return static_cast<const PracticeView &>(tabs.tab(LearningTabId::Practice));
}

const QuizView &LearningWindow::quiz() const
{
    return static_cast<const QuizView &>(tabs.tab(LearningTabId::Quiz));
}

void LearningWindow::open(LearningTabId tab, std::u16string_view converted)
{
    tabs.open(tab, converted);
}

void LearningWindow::openTab(LearningTabId tab, std::size_t step)
{
    tabs.request(tab, step);
}

void LearningWindow::converted(std::u16string_view text)
{
    // With hide() instead of close(), closed() is not emitted and Form1 does not move the focus to
    // TH; hideEvent still tells the tab.
    if (!tabs.converted(text))
        hide(); // the focus stays where the conversion was asked for
}

void LearningWindow::convertProblem(std::u16string_view problem)
{
    // Form1's slot runs inside this emit: it converts the problem and, if this window is visible,
    // calls converted() before the emit returns.
    emit newProblemWanted(fromView(problem));
}

void LearningWindow::veilOutput(bool veiled)
{
    emit outputVeiled(veiled);
}

bool LearningWindow::veilsConversionOf(std::u16string_view text) const
{
    return tabs.shown().veilsConversionOf(text, isVisible());
}

void LearningWindow::checkTabs(LearningTabId open)
{
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i].button->setChecked(static_cast<LearningTabId>(i) == open);
}

// learningTabOrder's.
void LearningWindow::setFocusOrder()
{
    // One part can stand for several widgets, so they are flattened into one list first. The tabs
    // must already be added, as steps(), practice() and quiz() look them up.
    std::vector<QWidget *> order;
    for (const LearningPart part : learningTabOrder) {
        switch (part) {
        case LearningPart::TabButtons:
            for (const Tab &tab : views)
                order.push_back(tab.button);
            break;
        case LearningPart::CopyPicture: order.push_back(steps().copyPictureButton()); break;
        case LearningPart::PracticeChoicesAndActions:
            for (QWidget *w : practice().choicesAndActions())
                order.push_back(w);
            break;
        case LearningPart::ProgramTrees: order.push_back(stage->program->trees); break;
        case LearningPart::TextbookTrees: order.push_back(stage->textbook->trees); break;
        case LearningPart::WalkMoves:
            for (QWidget *w : steps().moves())
                order.push_back(w);
            break;
        case LearningPart::Next: order.push_back(stage->next); break;
        case LearningPart::NewProblem: order.push_back(practice().newProblem()); break;
        case LearningPart::QuizControls:
            for (QWidget *w : quiz().controlsInOrder())
                order.push_back(w);
            break;
        case LearningPart::Close: order.push_back(closeButton); break;
        }
    }
    // Links neighbours: A, B, C gives A to B, then B to C.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void LearningWindow::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // One UTF-16 unit or 0 for no key: 'a' gives itself, while Shift alone (empty text) and a
    // surrogate pair (two units) give 0.
    const char16_t key = event->key() == Qt::Key_Backspace ? u'\b' : text.size() == 1 ? text.at(0).unicode() : 0;
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (!key || alt || !tabs.keyPressed(key, event->modifiers() & Qt::ControlModifier))
        QWidget::keyPressEvent(event);
}

void LearningWindow::showBeside()
{
    // A window already on screen is not placed again, so it stays where the user moved it.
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
    tabs.shown().windowHidden();
    QWidget::hideEvent(event);
}

void LearningWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Qt hides the window only after this handler, so Form1 takes the focus first and hideEvent
    // follows.
    emit closed();
}
