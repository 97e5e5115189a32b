#pragma once

// A tab of the Win32 learning window: what every tab is (LearningTab), laid
// out where the layout puts its controls as the window grows, and told of
// its controls' notifications, which come to the window.

#include "words/tabs/learning_tab.h"
#include "words/walk_layout.h"

#include <windows.h>

#include <functional>
#include <vector>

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

class PlacedTab : public LearningTab {
public:
    virtual void layOut(const Placement &placement) = 0;
    // A notification from one of the window's controls; whether it was
    // from one of the tab's own.
    virtual bool command(int id) = 0;
    // One of its owner-drawn controls to draw; whether it was the tab's.
    virtual bool drawItem(const DRAWITEMSTRUCT &) { return false; }
    // A trackbar moved, or a timer fired; whether it was the tab's.
    virtual bool scrolled(HWND) { return false; }
    virtual bool timer(UINT_PTR) { return false; }
    // The boxes the tab's learner types in. Each keeps every key for
    // itself but Esc, Tab and Enter, and takes a Chinese input method's
    // text, which the rest of the window does not.
    virtual std::vector<HWND> textBoxes() const { return {}; }
    // Enter in one of them.
    virtual void entered(HWND) {}
};
