#pragma once

// The learning window's walk through the last conversion's steps: the text
// with the character read marked, this program's operator stack, rule and
// output beside the textbook method's, the note where the methods part or
// the message's reason arises, and a trackbar with buttons to move; past
// the conversion's last step, both postfix forms read back, each beside its
// operand stack, and at the last step each form's expression trees in its
// stack's place. What it shows comes from StepWalk; it only draws the step
// it is on and routes the keys, the buttons, the trackbar and the play
// timer to it. Every move is said through Form1's announcer.

#include "window/win32/announcer.h"
#include "window/win32/patient_copy.h"
#include "window/win32/placed_tab.h"
#include "words/tabs/walk_tab.h"
#include "words/walk/walk_screen.h"

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

struct StepStage;

class StepWalkView : public WalkTab<PlacedTab> {
public:
    static constexpr int idTimeline = 3001;
    static constexpr int idPrevious = 3002;
    static constexpr int idPlay = 3003;
    static constexpr int idPartingMark = 3010;
    static constexpr int idReadingMark = 3009;
    static constexpr int idCopyPicture = 3070;
    static constexpr UINT_PTR playTimer = 1;
    // The learning window's timers: the quiz's copy retries on 2.
    static constexpr UINT_PTR copyRetryTimer = 3;

    StepWalkView(HWND window, HINSTANCE instance, StepStage &stage, const Announcer &announcer, LearningFrame &frame);

    // A test's quicker beat in place of the words' interval.
    void setPlayInterval(UINT milliseconds) { quickerBeat = milliseconds; }
    // The trackbar and its buttons, in the window's tab order; 复制图片, on
    // the tabs' row.
    std::vector<HWND> moves() const { return {timeline, previous, playButton}; }
    HWND copyPictureButton() const { return copyButton; }

    void enter(std::u16string_view text) override;
    void leave() override;
    void converted(std::u16string_view text) override;
    bool command(int id) override;
    bool scrolled(HWND control) override;
    bool timer(UINT_PTR id) override;
    void layOut(const Placement &placement) override;

private:
    // The walk through the text from step 1, quietly.
    void begin(std::u16string_view text);
    void followMove(bool moved) override;
    void copyPicture() override;
    // A copy made or given up: said under the note, while the walk is open.
    void sayCopy(std::optional<CopyFailure> failure);
    // The screen as the walk stands, and what the step draws.
    void showScreen();
    void placeMarks();

    HWND window;
    StepStage &stage;
    const Announcer &announcer;
    LearningFrame &frame;
    std::optional<Placement> placement;
    std::optional<StepWalk> model;
    std::optional<UINT> quickerBeat;
    bool open = false;
    HWND timeline = nullptr, mark = nullptr, readingMark = nullptr, previous = nullptr, playButton = nullptr,
         copyButton = nullptr;
    PatientCopy copying;
    // The walk's own controls, in the order of WalkScreenControl.
    std::array<HWND, Screen<WalkScreenControl>::size> table{};
};
