#pragma once

// What the quiz shows of each of its controls after an event, the same in
// every window: which show, their texts, the options' marks and where the
// focus goes. Each window applies it through its table of the controls,
// in this enum's order, and draws each mark with the same meaning.

#include "words/quiz/quiz_session.h"
#include "words/screen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

enum class QuizScreenControl : std::uint8_t {
    SetCaption, // "题组", before its box
    SetBox,     // the set's number
    Question,
    Option1,
    Option2,
    Option3,
    Option4,
    Note,       // why the learner's text is not asked about, the grade, or the summary
    Next,       // 下一题
    CopyResult, // 复制成绩
    CopyLink,   // 复制链接, the page's
    Position,   // the walk's position, which stays in the quiz
    CopySheet,  // 复制试卷
    Count
};
using QuizScreen = Screen<QuizScreenControl>;

// The order Tab goes through the quiz's controls, those a window has.
inline constexpr std::array quizTabOrder{
    QuizScreenControl::SetBox,     QuizScreenControl::Option1,  QuizScreenControl::Option2,
    QuizScreenControl::Option3,    QuizScreenControl::Option4,  QuizScreenControl::Next,
    QuizScreenControl::CopyResult, QuizScreenControl::CopyLink, QuizScreenControl::CopySheet};

constexpr QuizScreenControl quizOptionControl(std::size_t option)
{
    return static_cast<QuizScreenControl>(static_cast<std::size_t>(QuizScreenControl::Option1) + option);
}

// What a screen follows, for where the focus goes.
enum class QuizEvent : std::uint8_t {
    Shown,       // an answer, a conversion, a copy said
    Next,        // → or 下一题: the next question, a skip, or the set's end
    Presented,   // the tab opened, or kept open: the focus on the first option
    SetBoxAsked, // G: the focus in the box 题组, its number kept to be selected
    SetChosen,   // Enter in the box: the first option, or the box again where its text was refused
};

// `focused`: the control that holds the focus, none where the window does
// not say (the page's module). The box 题组 keeps what the learner types
// in it until Enter; options that hide at the set's end hand the focus to
// 下一题 (where the focus is not known, the event that ends the set does).
QuizScreen quizScreen(const QuizShown &shown, QuizEvent event, std::optional<QuizScreenControl> focused);
// The quiz left for another tab: its controls hide, the position stays.
QuizScreen quizLeftScreen();

// How a marked option looks in every window: the right answer and the
// learner's right choice bold, a wrong choice struck through, each in the
// options' own colours so that its letter and text stay readable; the
// words after them, "（正确答案）" and "（你选的）", say the same to anyone
// who cannot see the look.
struct QuizOptionLook {
    bool bold = false;
    bool struckThrough = false;
};
constexpr QuizOptionLook quizOptionLook(ControlMark mark)
{
    return {mark == ControlMark::Right || mark == ControlMark::Chosen, mark == ControlMark::ChosenWrong};
}
