// The walk's keys, wherever the focus is in it, before the control's own:
// the moves, Esc, the tabs' letters, and the practice's and the quiz's own.

#include "window/win32/step_walk_window.h"

bool StepWalkWindow::translateKey(const MSG &msg)
{
    if (msg.message != WM_KEYDOWN || !isOpen() || (msg.hwnd != window && !IsChild(window, msg.hwnd)))
        return false;
    switch (msg.wParam) {
    case VK_ESCAPE: close(); return true;
    case VK_RIGHT: goOn(); return true;
    // Practising or in the quiz, the walk's other moves do nothing.
    case VK_LEFT: followMove(walking() && cursor.move(WalkMove::Previous)); return true;
    case VK_HOME: followMove(walking() && cursor.move(WalkMove::First)); return true;
    case VK_END: followMove(walking() && cursor.move(WalkMove::Last)); return true;
    }
    // A letter's key is named by its capital, a digit's by the digit.
    const bool letter = msg.wParam >= 'A' && msg.wParam <= 'Z';
    const bool digit = msg.wParam >= '0' && msg.wParam <= '9';
    const bool plain = GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
    // In the quiz, its own keys; elsewhere K opens it.
    if ((letter || digit) && plain) {
        const QuizKey key = quizKey(static_cast<char16_t>(msg.wParam));
        if (key != QuizKey::None && (inQuiz || key == QuizKey::Quiz)) {
            routeQuiz(key);
            return true;
        }
    }
    if (inQuiz)
        return false;
    if (!letter && msg.wParam != VK_BACK)
        return false;
    const PracticeKey asked =
        practiceKey(letter ? static_cast<char16_t>(msg.wParam) : u'\b', GetKeyState(VK_CONTROL) < 0);
    // Walking, only the tabs' keys; practising, every one.
    if (asked == PracticeKey::None || (!inPractice && asked != PracticeKey::Practise && asked != PracticeKey::Walk))
        return false;
    routePractice(asked);
    return true;
}

void StepWalkWindow::goOn()
{
    if (inQuiz)
        routeQuiz(QuizKey::Next);
    else if (inPractice)
        routePractice(PracticeKey::Next);
    else
        followMove(cursor.move(WalkMove::Next));
}
