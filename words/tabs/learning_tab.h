#pragma once

// What the learning window and each of its tabs know of each other, in
// every window. The window has the frame, the tab row, Esc and the close
// button; each tab (the walk, the practice, the quiz) owns its controls,
// its keys and what it draws and says, and asks the window through
// LearningFrame for what only the window can do. LearningTabs, below, keeps
// which tab is open and routes the conversion and the keys to it.

#include "words/learning_tab_id.h"
#include "words/walk/step_walk.h"

#include <array>
#include <cstddef>
#include <string_view>

// The window's parts in the order Tab takes them, as they stand top to
// bottom: the tabs' buttons, the practice's methods and actions in the
// textbook's column's place; at the reading's last step each tree (this
// program's, then the textbook's), above the timeline; the walk's moves,
// the next button and 换一题 in one row; the quiz's box, options and
// buttons; the close button. Each window lists its controls of each part.
enum class LearningPart {
    TabButtons,
    CopyPicture, // the walk's 复制图片, on the tabs' row
    PracticeChoicesAndActions,
    ProgramTrees,
    TextbookTrees,
    WalkMoves,
    Next,
    NewProblem,
    QuizControls,
    Close
};
inline constexpr std::array<LearningPart, 10> learningTabOrder = {
    LearningPart::TabButtons,   LearningPart::CopyPicture,   LearningPart::PracticeChoicesAndActions,
    LearningPart::ProgramTrees, LearningPart::TextbookTrees, LearningPart::WalkMoves,
    LearningPart::Next,         LearningPart::NewProblem,    LearningPart::QuizControls,
    LearningPart::Close,
};

class LearningFrame {
public:
    // Shown beside Form1 where it was hidden.
    virtual void showBeside() = 0;
    // Raised and given the activation outright: shown without a window
    // manager (or by one that keeps new windows back), it would not be.
    virtual void activate() = 0;
    // Another tab opened on the window's text, at that step of it where the
    // tab has steps (0: its first).
    virtual void openTab(LearningTabId tab, std::size_t step = 0) = 0;
    // A made-up problem, for Form1 to convert as if typed; the conversion
    // then comes back to the open tab.
    virtual void convertProblem(std::u16string_view problem) = 0;
    // Whether TH shows the last conversion: while a question waits for its
    // answer it holds nothing of the text asked about (empty, its tooltip
    // and description TH's menu alone), and has it back with the answer.
    virtual void veilOutput(bool veiled) = 0;

protected:
    ~LearningFrame() = default;
};

class LearningTab {
public:
    virtual ~LearningTab() = default;

    // Whether this key (a letter, a digit), pressed anywhere in the window
    // without Ctrl, opens it.
    virtual bool opensBy(char16_t key) const = 0;
    // Whether it can open on that text (there is no walk through nothing).
    virtual bool opensOn(std::u16string_view) const { return true; }
    // Opened on the text: its controls shown, its first state drawn and
    // said, the window presented, the focus in it.
    virtual void enter(std::u16string_view text) = 0;
    // Another tab opens: its controls hidden, its timers stopped.
    virtual void leave() = 0;
    // A new conversion while it is open.
    virtual void converted(std::u16string_view text) = 0;
    // ←, →, Home and End wherever the focus is in the window, and the
    // window's next button (Next).
    virtual void move(WalkMove move) = 0;
    // A letter, a digit or Backspace ('\b') that no control took; whether it
    // was the tab's own.
    virtual bool keyPressed(char16_t key, bool control) = 0;
    // Shown at that step, where it has steps.
    virtual void moveTo(std::size_t) {}
    // The window hides.
    virtual void windowHidden() {}
    // Whether converting this text now leaves TH empty, the window open or
    // closed with this tab the last one open: TH would give the answer away.
    // Form1 asks before it shows and says the conversion.
    virtual bool veilsConversionOf(std::u16string_view, bool /*windowOpen*/) const { return false; }
    // Whether it keeps the window to itself (a question waiting for its
    // answer): no other tab opens, whatever asks for one.
    virtual bool holdsWindow() const { return false; }
    // Another tab was asked for while it held the window: shown (the window
    // presented where it was closed) as it was, saying why it stays.
    virtual void keptOpen() {}
};
