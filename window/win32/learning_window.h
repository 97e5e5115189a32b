#pragma once

// The learning window, in a popup owned by Form1: no taskbar entry, always
// above Form1, gone with it. It has the frame, placed beside Form1 and
// grown as the user likes, the row of tabs, Esc and the close button, and
// hands the focus back to Form1 when it closes. Each tab is a view of its
// own (the walk, the practice, the quiz); the window only lists them, shows
// the one that is open and routes to it the conversion Form1 makes, the
// keys the message loop hands it first and its controls' notifications.
// The step stage (the text, the two columns, the note, the next button and
// the position) and Form1's announcer are handed to the views that use
// them.

#include "words/tabs/learning_tabs.h"
#include "window/win32/announcer.h"
#include "window/win32/gdi_handles.h"
#include "window/win32/placed_tab.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PracticeView;
class QuizView;
class StepWalkView;
struct StepStage;

class LearningWindow : private LearningFrame {
public:
    static constexpr const wchar_t *className = L"infix2postfix.StepWalk";
    // Resized and maximised like any window: everything in it grows alike.
    static constexpr DWORD windowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
    static constexpr int idClose = 3005;
    static constexpr int idWalkTab = 3031;
    static constexpr int idPracticeTab = 3032;
    static constexpr int idQuizTab = 3051;

    // Created hidden; onClosed runs when the user closes it, onNewProblem
    // with a made-up problem for the owner to convert as if typed, and
    // onVeiled with whether TH is to show nothing of the text that a
    // question waiting for its answer is about.
    LearningWindow(HWND owner, HINSTANCE instance, const Announcer &announcer, std::function<void()> onClosed,
                   std::function<void(std::u16string_view)> onNewProblem, std::function<void(bool)> onVeiled);
    ~LearningWindow();
    LearningWindow(const LearningWindow &) = delete;
    LearningWindow &operator=(const LearningWindow &) = delete;

    // Shows the tab on `converted` beside the owner, at the owner's
    // resolution, with the focus in it; nothing where the tab cannot show
    // that text.
    void open(LearningTabId tab, std::u16string_view converted, UINT dpi);
    // A new conversion, for the tab that is open; hidden, quietly, where
    // that tab cannot show it.
    void converted(std::u16string_view text);
    // Hides the window; closed by the user, it gives the owner the focus
    // back.
    void close(bool byUser = true);

    bool isOpen() const { return IsWindowVisible(window) != FALSE; }
    // Whether that tab is the one open (or, hidden, was last).
    bool isOpen(LearningTabId tab) const { return tab == tabs.current(); }
    // Whether converting the text now leaves TH empty: the open tab asks
    // about it, or, the window closed, the quiz's waiting question is on it.
    bool veilsConversionOf(std::u16string_view text) const;
    HWND handle() const { return window; }
    StepWalkView &steps() const;
    const PracticeView &practice() const;
    const QuizView &quiz() const;

    // The window's keys wherever the focus is in it, before the control's
    // own: →, ←, Home, End and Esc; the open tab's letters, digits and
    // Backspace; Z, L and K to switch tabs. Whether the message was one of
    // them.
    bool translateKey(const MSG &msg);

private:
    struct Tab {
        std::unique_ptr<PlacedTab> view;
        HWND button;
        int id;          // the button's
        layout::Rect at; // the button's
    };

    static LRESULT CALLBACK procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void createControls();
    void addTab(std::unique_ptr<PlacedTab> view, std::u16string_view caption, int id, layout::Rect at);
    PlacedTab &shown() const { return *views[static_cast<std::size_t>(tabs.current())].view; }
    // LearningFrame, for the views.
    LearningFrame &frame() { return *this; }
    void showBeside() override;
    void activate() override;
    void openTab(LearningTabId tab, std::size_t step = 0) override;
    void convertProblem(std::u16string_view problem) override;
    void veilOutput(bool veiled) override;
    // Each tab's button pressed in when its tab is open.
    void checkTabs(LearningTabId open) const;
    void setTabOrder() const;
    void applyDpi(UINT newDpi);
    void place();
    void layOut();

    HWND owner;
    HINSTANCE instance;
    const Announcer &announcer;
    std::function<void()> onClosed;
    std::function<void(std::u16string_view)> onNewProblem;
    std::function<void(bool)> onVeiled;
    HWND window = nullptr;
    std::unique_ptr<StepStage> stage;
    std::vector<Tab> views; // in the order of LearningTabId
    LearningTabs tabs;
    HWND closeButton = nullptr;
    UINT dpi = 96;
    std::optional<Placement> placement; // as last laid out
    GdiObject<HFONT> font, bold;
};
