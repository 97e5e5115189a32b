#pragma once

// The quiz's own controls: the set's name, the question, the four options,
// the grade, the next question and the result's copy. What they do is the
// quiz's (QuizView).

#include "words/quiz/quiz_session.h"
#include "words/walk_layout.h"
#include "window/win32/gdi_handles.h"

#include <windows.h>

#include <array>
#include <functional>
#include <vector>

struct QuizControls {
    static constexpr int idSetBox = 3052;
    static constexpr int idSetCaption = 3061;
    static constexpr int idQuestion = 3053;
    static constexpr int idFirstOption = 3054; // then one id an option, A to D
    static constexpr int idNote = 3058;
    static constexpr int idNext = 3059;
    static constexpr int idCopyResult = 3060;

    // In the order they stand top to bottom.
    void make(HWND walk, HINSTANCE instance);

    // Placed by `put`, in the window's font (and its bold one), the
    // options' text `textInset` pixels inside their edges.
    void layOut(const std::function<void(HWND, const layout::Rect &)> &put, HFONT font, HFONT bold, int textInset);
    // Shown while quizzing, the options while there is a question.
    void show(bool quizzing, const QuizShown *shown);

    // An option drawn, where the item is one; whether it was.
    bool draw(const DRAWITEMSTRUCT &item) const;
    // What a click on the control of this id asks for.
    static QuizKey keyOf(int id);

    HWND setCaption = nullptr, setBox = nullptr;
    HWND question = nullptr, note = nullptr, next = nullptr, copyResult = nullptr;
    std::array<HWND, quizOptionCount> options{};

    std::vector<HWND> parts() const;

private:
    // Each option in the font of its mark's look (quizOptionLook).
    void applyLooks() const;
    HFONT plain = nullptr, bold = nullptr; // the window's
    GdiObject<HFONT> struck;               // the window's font struck through
    int inset = 0;                         // the options' text inside their edges, in pixels
    std::array<QuizMark, quizOptionCount> marks{};
};
