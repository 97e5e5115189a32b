#pragma once

// The walk through the last conversion's steps, in a popup owned by Form1:
// no taskbar entry, always above Form1, gone with it. It shows the text
// with the character read marked, this program's operator stack, rule and
// output beside the textbook method's, the note where the methods part or
// the message's reason arises, and a trackbar with buttons to move; past
// the conversion's last step, both postfix forms read back, each beside its
// operand stack, and at the last step each form's expression trees in its
// stack's place. What it shows comes from StepWalk; it only draws the step
// it is on and routes keys, buttons, the trackbar and the play timer to it.
// Its other tab is the practice (PracticeSession): the learner's own column
// in this program's column's place, the actions in the textbook's, each
// step graded at 下一步; and the quiz (QuizSession): a question, four
// options and the grade. Every move and grade is said through Form1's
// announcer.

#include "window/practice/practice_session.h"
#include "window/quiz/quiz_session.h"
#include "window/walk/step_walk.h"
#include "window/walk_layout.h"
#include "window/win32/announcer.h"
#include "window/win32/gdi_handles.h"
#include "window/win32/practice_controls.h"
#include "window/win32/quiz_controls.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class StepWalkWindow {
public:
    static constexpr const wchar_t *className = L"infix2postfix.StepWalk";
    // Resized and maximised like any window: everything in it grows alike.
    static constexpr DWORD windowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
    static constexpr int idTimeline = 3001;
    static constexpr int idPrevious = 3002;
    static constexpr int idPlay = 3003;
    static constexpr int idNext = 3004;
    static constexpr int idClose = 3005;
    static constexpr int idRead = 3006;
    static constexpr int idNote = 3007;
    static constexpr int idPosition = 3008;
    static constexpr int idProgramStack = 3011;
    static constexpr int idTextbookStack = 3021;
    static constexpr int idReadingMark = 3009;
    static constexpr int idPartingMark = 3010;
    static constexpr int idProgramFormRead = 3012;
    static constexpr int idTextbookFormRead = 3022;
    static constexpr int idProgramTrees = 3013;
    static constexpr int idTextbookTrees = 3023;
    static constexpr int idProgramAction = 3014;
    static constexpr int idTextbookAction = 3024;
    static constexpr int idProgramOutput = 3015;
    static constexpr int idTextbookOutput = 3025;
    static constexpr UINT_PTR playTimer = 1;

    // Created hidden; onClosed runs when the user closes it, and
    // onNewProblem with a made-up problem for the owner to convert as if
    // typed.
    StepWalkWindow(HWND owner, HINSTANCE instance, const Announcer &announcer, std::function<void()> onClosed,
                   std::function<void(std::u16string_view)> onNewProblem);
    ~StepWalkWindow();
    StepWalkWindow(const StepWalkWindow &) = delete;
    StepWalkWindow &operator=(const StepWalkWindow &) = delete;

    // Shows the walk through `converted` at step 1, beside the owner, with
    // the focus in it.
    void open(std::u16string_view converted, UINT dpi);
    // Shows the practice of `converted` at its first step, beside the
    // owner, with the focus in it.
    void practise(std::u16string_view converted, UINT dpi);
    // Shows the quiz, a new set (of the number given, else a drawn one)
    // whose first question is on `converted` where it can be, beside the
    // owner, with the focus on its first option.
    void quiz(std::u16string_view converted, UINT dpi, std::optional<std::uint32_t> set = std::nullopt);
    // Walks `converted` from step 1, quietly, or practises it from its
    // first step, or asks the quiz's question on it.
    void walk(std::u16string_view converted);
    // Hides the walk; closed by the user, it gives the owner the focus back.
    void close(bool byUser = true);
    void moveTo(std::size_t number);

    bool isOpen() const { return IsWindowVisible(window) != FALSE; }
    HWND handle() const { return window; }
    std::size_t current() const { return cursor.current(); }
    bool playing() const { return cursor.playing(); }
    bool practising() const { return inPractice; }
    const PracticeSession &practice() const { return session; }
    bool quizzing() const { return inQuiz; }
    const QuizSession &quizzes() const { return quizSession; }
    void setPlayInterval(UINT milliseconds) { playInterval = milliseconds; }

    // The walk's keys wherever the focus is in it, before the control's own:
    // arrows, Home, End and Esc; Z, L and K to switch tabs; practising, the
    // actions' letters, Backspace and Ctrl+Z; in the quiz, A-D and 1-4.
    // Whether the message was one of them.
    bool translateKey(const MSG &msg);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void createControls();
    void applyDpi(UINT newDpi);
    void place();
    void layOut();
    RECT placed(const layout::Rect &r) const;
    void placeMarks();
    void show(const WalkStep &step);
    void followMove(bool moved);
    // → and the next button: the quiz's next question, the practice's next
    // step, or the walk's.
    void goOn();
    // Shown on `converted` beside the owner and activated: the walk or the
    // practice, as the mode stands.
    void showBeside(std::u16string_view converted, UINT ownerDpi);

    // One method's column (step_walk_column.cpp): its step, or, with none,
    // why (absent); or the whole column hidden, the practice in its place.
    struct Column;
    void showColumn(Column &column, const WalkMethod *method, std::u16string_view absent, bool readingBack);
    static void setColumnShown(const Column &column, bool shown);

    // The practice (step_walk_practice.cpp).
    void showMode(bool practice);
    void showPractice(const PracticeShown &shown);
    void routePractice(PracticeKey key);
    // The quiz (step_walk_quiz.cpp).
    void showQuizMode();
    void leaveQuiz();
    void showQuiz(const QuizShown &shown);
    void routeQuiz(QuizKey key);
    void copyQuizResult();
    bool walking() const { return !inPractice && !inQuiz; }

    HWND owner;
    HINSTANCE instance;
    const Announcer &announcer;
    std::function<void()> onClosed;
    std::function<void(std::u16string_view)> onNewProblem;
    HWND window = nullptr;
    HWND before = nullptr, read = nullptr, after = nullptr;
    struct Column {
        HWND heading = nullptr, stack = nullptr, action = nullptr, output = nullptr;
        // In the reading, the form with the character read marked.
        HWND before = nullptr, read = nullptr, after = nullptr;
        // At the reading's last step, the form's trees in the stack's place.
        HWND trees = nullptr;
        int left = 0;
        WalkStack shown;
        TreePicture treesShown;
    } program, textbook;
    HWND note = nullptr, timeline = nullptr, mark = nullptr, readingMark = nullptr, previous = nullptr,
         playButton = nullptr, next = nullptr, position = nullptr, closeButton = nullptr;
    bool reading = false; // reading the forms back: the stacks are of operands
    std::optional<StepWalk> model;
    WalkCursor cursor;
    UINT playInterval = 1000;
    UINT dpi = 96;
    UINT layoutDpi = 96; // the resolution the layout is drawn at: dpi, scaled as the walk grows
    POINT origin{};      // where the layout's top-left corner is drawn
    GdiObject<HFONT> font, bold;
    PracticeControls practiceControls;
    PracticeSession session;
    bool inPractice = false;
    QuizControls quizControls;
    QuizSession quizSession;
    bool inQuiz = false;
    std::u16string walked; // the text the walk and the practice are of
};
