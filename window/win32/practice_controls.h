#pragma once

// The practice's own controls: what is practised (converting by either
// method, or reading the form back), the learner's actions with their keys,
// taking one back, and a new problem; reading back, 入栈, the box 结果 and
// 计算 under a heading that names the form. What they do is the practice's
// (PracticeView).

#include "words/practice/practice.h"
#include "words/practice/practice_session.h"
#include "words/walk_layout.h"
#include "window/win32/placed_tab.h"

#include <windows.h>

#include <array>
#include <functional>

struct PracticeControls {
    static constexpr int idTextbookChoice = 3033;
    static constexpr int idProgramChoice = 3034;
    static constexpr int idOutput = 3035;
    static constexpr int idPush = 3036;
    static constexpr int idPop = 3037;
    static constexpr int idDiscard = 3038;
    static constexpr int idUndo = 3039;
    static constexpr int idNewProblem = 3040;
    static constexpr int idReadingChoice = 3041;
    static constexpr int idReadingHeading = 3042;
    static constexpr int idReadPush = 3043;
    static constexpr int idResultCaption = 3044;
    static constexpr int idResult = 3045;
    static constexpr int idCompute = 3046;
    static constexpr int idChoices = 3047;

    void make(HWND walk, HINSTANCE instance);

    void layOut(const Placement &placement) const;
    // Shown while practising, the actions only while they can be taken:
    // the conversion's, or reading back the reading's.
    void show(bool practising, bool acting, bool reading, PracticeMethod method) const;

    // What a click on the control of this id asks for.
    static PracticeKey keyOf(int id);

    // The three choices are one group's, in a window of their own.
    HWND choices = nullptr;
    HWND textbookChoice = nullptr, programChoice = nullptr, readingChoice = nullptr;
    HWND output = nullptr, push = nullptr, pop = nullptr, discard = nullptr, undo = nullptr, newProblem = nullptr;
    HWND readingHeading = nullptr, readPush = nullptr, resultCaption = nullptr, result = nullptr, compute = nullptr;

    std::array<HWND, 5> actions() const { return {output, push, pop, discard, undo}; }
    std::array<HWND, 3> readingActions() const { return {readPush, result, compute}; }
};
