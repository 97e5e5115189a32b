#pragma once

// The quiz's own controls: the set's name, the question, the four options,
// the grade, the next question, the result's copy and the set's on paper,
// in a table in the order of the quiz's screen. What they do is the quiz's
// (QuizView).

#include "words/quiz/quiz_screen.h"
#include "words/walk_layout.h"
#include "window/win32/gdi_handles.h"

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

struct QuizControls {
    static constexpr int idSetBox = 3052;
    static constexpr int idSetCaption = 3061;
    static constexpr int idQuestion = 3053;
    static constexpr int idFirstOption = 3054; // then one id an option, A to D
    static constexpr int idNote = 3058;
    static constexpr int idNext = 3059;
    static constexpr int idCopyResult = 3060;
    static constexpr int idCopySheet = 3062;

    // In the order they stand top to bottom; the stage's position is the
    // screen's too.
    void make(HWND walk, HINSTANCE instance, HWND position);

    // Placed by `put`, in the window's font (and its bold one), the
    // options' text `textInset` pixels inside their edges.
    void layOut(const std::function<void(HWND, const layout::Rect &)> &put, HFONT font, HFONT bold, int textInset);
    // The screen applied, each option in the font of its mark's look
    // (quizOptionLook).
    void apply(const QuizScreen &screen) const;
    std::optional<QuizScreenControl> focused() const;

    // An option drawn, where the item is one; whether it was.
    bool draw(const DRAWITEMSTRUCT &item) const;
    // What a click on the control of this id asks for.
    static QuizKey keyOf(int id);

    HWND setCaption = nullptr, setBox = nullptr;
    HWND question = nullptr, note = nullptr, next = nullptr, copyResult = nullptr, copySheet = nullptr;
    std::array<HWND, quizOptionCount> options{};

    // The screen's controls; the page's 复制链接 none.
    std::array<HWND, QuizScreen::size> table{};

private:
    // Each option in the font of its mark's look (quizOptionLook).
    void applyLooks() const;
    HFONT plain = nullptr, bold = nullptr; // the window's
    GdiObject<HFONT> struck;               // the window's font struck through
    int inset = 0;                         // the options' text inside their edges, in pixels
};
