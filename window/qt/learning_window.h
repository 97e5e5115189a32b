#pragma once

// The learning window, which belongs to Form1: its frame, placed beside
// Form1 and grown as the user likes, the row of tabs, Esc and the close
// button, and the focus handed back to Form1 when it closes. Each tab is a
// view of its own (the walk, the practice, the quiz); the window only
// lists them, shows the one that is open and routes to it the conversion
// Form1 makes and the keys no control takes. The step stage (the text, the
// two columns, the note, the next button and the position) and Form1's
// announcer are handed to the views that use them.

#include "words/tabs/learning_tabs.h"
#include "window/qt/placed_tab.h"

#include <QPoint>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Announcer;
class PracticeView;
class QPushButton;
class QuizView;
class StepWalkView;
struct StepStage;

class LearningWindow : public QWidget, private LearningFrame {
    Q_OBJECT

public:
    // A window owned by `owner`, with no taskbar entry, closed with it.
    LearningWindow(QWidget *owner, Announcer *announcer);
    ~LearningWindow() override;

    // Shows the tab on `converted`, beside Form1, with the focus in it;
    // nothing where the tab cannot show that text.
    void open(LearningTabId tab, std::u16string_view converted);
    // A new conversion, for the tab that is open; hidden where that tab
    // cannot show it.
    void converted(std::u16string_view text);
    // Whether that tab is the one open (or, hidden, was last).
    bool isOpen(LearningTabId tab) const { return tab == tabs.current(); }
    // Whether converting the text now leaves TH empty: the open tab asks
    // about it, or, the window closed, the quiz's waiting question is on it.
    bool veilsConversionOf(std::u16string_view text) const;

    StepWalkView &steps() const;
    const PracticeView &practice() const;
    const QuizView &quiz() const;

signals:
    // The window was closed; the owner takes the focus back.
    void closed();
    // 换一题, or a quiz's made-up problem: the owner converts the text as if
    // typed, then hands the conversion back.
    void newProblemWanted(const QString &text);
    // While a question waits for its answer TH shows nothing of the text
    // asked about; it shows the last conversion again once answered.
    void outputVeiled(bool veiled);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Tab {
        std::unique_ptr<PlacedTab> view;
        QPushButton *button;
        layout::Rect at; // the button's
    };

    // LearningFrame, for the views.
    LearningFrame &frame() { return *this; }
    void showBeside() override;
    void activate() override;
    void openTab(LearningTabId tab, std::size_t step = 0) override;
    void convertProblem(std::u16string_view problem) override;
    void veilOutput(bool veiled) override;

    void addTab(std::unique_ptr<PlacedTab> view, std::u16string_view caption, const char *name, layout::Rect at);
    // Each tab's button checked when its tab is open.
    void checkTabs(LearningTabId open);
    void setFocusOrder();
    void place();
    void layOut();
    int scaled(int twips) const;

    Announcer *announcer;
    double scale = 1; // how much larger than its default size the window is drawn
    QPoint origin;    // where its layout's top-left corner is drawn
    std::unique_ptr<StepStage> stage;
    std::vector<Tab> views; // in the order of LearningTabId
    LearningTabs tabs;
    QPushButton *closeButton;
};
