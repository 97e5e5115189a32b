#pragma once

// The walk's window's own controls for the quiz: its tab, the set's name,
// the question, the four options, the grade, the next question and the
// result's copy. Placed by the walk; what they do is the walk's.

#include "window/quiz/quiz_session.h"
#include "window/walk_layout.h"

#include <windows.h>

#include <array>
#include <functional>
#include <vector>

struct QuizControls {
    static constexpr int idQuizTab = 3051;
    static constexpr int idSetName = 3052;
    static constexpr int idQuestion = 3053;
    static constexpr int idFirstOption = 3054; // then one id an option, A to D
    static constexpr int idNote = 3058;
    static constexpr int idNext = 3059;
    static constexpr int idCopyResult = 3060;

    // The tab, put after the practice's in the tab order; the rest, in the
    // order they stand top to bottom, from where they are made.
    void makeTab(HWND walk, HINSTANCE instance, HWND after);
    void make(HWND walk, HINSTANCE instance);

    void layOut(const std::function<void(HWND, const layout::Rect &)> &put) const;
    // The tab always, pressed while quizzing; the rest only then, the
    // options while there is a question.
    void show(bool quizzing, const QuizShown *shown) const;

    // What a click on the control of this id asks for.
    static QuizKey keyOf(int id);

    HWND quizTab = nullptr, setName = nullptr, question = nullptr, note = nullptr, next = nullptr,
         copyResult = nullptr;
    std::array<HWND, quizOptionCount> options{};

    std::vector<HWND> parts() const;
};
