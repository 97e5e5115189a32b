#pragma once

// What a tab or Form1 shows of each of its controls after an event, decided
// here once for every window. A window keeps one table from a screen's
// controls to its own (a widget, a window handle, an element) and applies
// the whole screen after each event; it decides none of it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// How an option or a button is marked beside its caption, which already
// says it in words ("（正确答案）", "（你选的）").
enum class ControlMark : std::uint8_t { None, Right, Chosen, ChosenWrong };

struct ControlState {
    bool shown = false;
    bool enabled = true;
    bool checked = false; // a tab's button for the open tab, a chosen choice
    // Its caption or text; none where the control keeps what it holds (a
    // box the learner types in).
    std::optional<std::u16string> text;
    ControlMark mark = ControlMark::None;
};

// Control is an enum of one tab's controls, ending in Count.
template <class Control> struct Screen {
    static constexpr std::size_t size = static_cast<std::size_t>(Control::Count);

    std::array<ControlState, size> controls{};
    // Where the focus goes after the event; none: it stays where it is.
    std::optional<Control> focus;
    // What a screen reader says of the event; empty: nothing.
    std::u16string announcement;

    ControlState &operator[](Control c) { return controls[static_cast<std::size_t>(c)]; }
    const ControlState &operator[](Control c) const { return controls[static_cast<std::size_t>(c)]; }
};
