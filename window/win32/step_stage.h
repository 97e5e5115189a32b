#pragma once

// What the walk and the practice both show a step on, made once by the
// learning window and handed to both: the text with the character read
// marked, this program's column and the textbook's, the note under them,
// the next button and the position. Each column reads top to bottom: its
// heading, what its step did, its stack (or, at the reading's last step,
// its trees) and its output; reading the form back, the form with the
// character read marked on the text's row above. The quiz shows none of it
// but the position.

#include "words/walk/reading_walk.h"
#include "words/walk/step_walk.h"
#include "words/walk_layout.h"
#include "window/win32/placed_tab.h"

#include <windows.h>

#include <string_view>

struct StepStage {
    static constexpr int idNext = 3004;
    static constexpr int idBefore = 3016;
    static constexpr int idRead = 3006;
    static constexpr int idAfter = 3017;
    static constexpr int idNote = 3007;
    static constexpr int idPosition = 3008;
    static constexpr int idProgramStack = 3011;
    static constexpr int idTextbookStack = 3021;
    static constexpr int idProgramFormRead = 3012;
    static constexpr int idTextbookFormRead = 3022;
    static constexpr int idProgramTrees = 3013;
    static constexpr int idTextbookTrees = 3023;
    static constexpr int idProgramAction = 3014;
    static constexpr int idTextbookAction = 3024;
    static constexpr int idProgramOutput = 3015;
    static constexpr int idTextbookOutput = 3025;

    struct Column {
        HWND heading = nullptr, stack = nullptr, action = nullptr, output = nullptr;
        // In the reading, the form with the character read marked.
        HWND before = nullptr, read = nullptr, after = nullptr;
        // At the reading's last step, the form's trees in the stack's place.
        HWND trees = nullptr;
        int left = 0;
        WalkStack shown;
        TreePicture treesShown;
    };

    StepStage(HWND window, HINSTANCE instance);

    void layOut(const Placement &placement);
    // Everything but the position shown (each part as the step drawn next
    // sets it), or hidden.
    void setShown(bool shown);
    void showText(std::u16string_view before, std::u16string_view read, std::u16string_view after);
    // The note in the walk's place or in the practice's taller one.
    void placeNote(const layout::Rect &room);
    // The method's step, or, with none, why (absent).
    void showColumn(Column &column, const WalkMethod *method, std::u16string_view absent, bool readingBack);
    // The whole column shown or hidden (the practice takes the textbook's
    // place).
    static void setColumnShown(const Column &column, bool shown);

    // The stacks and the trees, drawn by the window; whether the item was
    // one of them.
    bool draw(const DRAWITEMSTRUCT &item, HFONT font, UINT dpi) const;

    HWND before = nullptr, read = nullptr, after = nullptr;
    Column program, textbook;
    HWND note = nullptr, next = nullptr, position = nullptr;
    bool reading = false; // reading the forms back: the stacks are of operands
    Placement placed{};
    layout::Rect noteRoom = layout::walk::note;
};
