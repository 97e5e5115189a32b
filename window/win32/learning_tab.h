#pragma once

// What the learning window and each of its tabs know of each other. The
// window (LearningWindow) has the frame, the tab row, Esc and the close
// button, and routes the conversion, the keys and its controls'
// notifications to the tab that is open; each tab (the walk, the practice,
// the quiz) owns its controls, its keys and what it draws and says, and
// asks the window through LearningFrame for what only the window can do.

#include "window/learning_tabs.h"
#include "window/walk_layout.h"

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string_view>

// Where the layout puts things in the window as it has grown, and the
// fonts it is drawn in.
struct Placement {
    std::function<RECT(const layout::Rect &)> placed; // the layout's twips in the window's pixels
    HFONT font;
    HFONT bold;
    UINT dpi; // the resolution the layout is drawn at: the window's, scaled as it grows

    // Moved to the layout's place and given the font.
    void put(HWND control, const layout::Rect &at, HFONT face) const
    {
        const RECT r = placed(at);
        SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(face), TRUE);
    }
    void put(HWND control, const layout::Rect &at) const { put(control, at, font); }
};

class LearningFrame {
public:
    // Shown beside Form1 where it was hidden, and given the activation
    // outright: shown without a window manager (or by one that keeps new
    // windows back), it would not be active.
    virtual void showBeside() = 0;
    // Another tab opened on the window's text, at that step of it where the
    // tab has steps (0: its first).
    virtual void openTab(LearningTabId tab, std::size_t step = 0) = 0;
    // A made-up problem, for Form1 to convert as if typed; the conversion
    // then comes back to the open tab.
    virtual void convertProblem(std::u16string_view problem) = 0;

protected:
    ~LearningFrame() = default;
};

class LearningTab {
public:
    virtual ~LearningTab() = default;

    // Whether this key (a letter by its capital), pressed anywhere in the
    // window without Ctrl, opens it.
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
    // → and the window's next button.
    virtual void goOn() = 0;
    // ←, Home and End.
    virtual void moveKey(WPARAM) {}
    // A letter (by its capital), a digit or Backspace ('\b'), before the
    // control with the focus; whether it was the tab's own.
    virtual bool keyPressed(char16_t key, bool control) = 0;
    // A notification from one of the window's controls; whether it was
    // from one of the tab's own.
    virtual bool command(int id) = 0;
    // A trackbar moved, or a timer fired; whether it was the tab's.
    virtual bool scrolled(HWND) { return false; }
    virtual bool timer(UINT_PTR) { return false; }
    // Shown at that step, where it has steps.
    virtual void moveTo(std::size_t) {}
    // The window hides.
    virtual void windowHidden() {}
    virtual void layOut(const Placement &placement) = 0;
};
