#pragma once

// What a press of Crun does, whatever the toolkit. The window empties TH and
// message, reads TZ and calls convertAction with its text; then it empties
// TZ (undoably) when inputCleared is set, and shows output in TH, message in
// the label and the two explanations in their tooltips.

#include "words/explain/explanation.h"
#include "words/explain/menu_hint.h"
#include "words/screen.h"

#include <array>
#include <string>
#include <string_view>

struct ConvertOutcome {
    std::u16string output;       // TH's text
    std::u16string message;      // the label's caption; empty when all went well
    bool inputCleared = false;   // an invalid character empties TZ
    Explanation steps;           // for TH: every step, the textbook method beside it, and TH's menu last
    Explanation reason;          // for message: why it is shown
    std::u16string converted;    // the text converted, for copying its step tables
    std::u16string announcement; // what a screen reader says: TH, then message and its reason
};

inline constexpr std::u16string_view invalidInputMessage = u"输入错误！！";
inline constexpr std::u16string_view stackFullMessage = u"栈已满！！";
inline constexpr std::u16string_view inputTooLongMessage = u"输入过长！！";

// A window on a touch screen names the long press first.
ConvertOutcome convertAction(std::u16string_view input, PointerKind pointer = PointerKind::Mouse);

// TH's explanation before anything is converted: its menu alone.
Explanation explainBeforeConverting(PointerKind pointer = PointerKind::Mouse);

// The same outcome in two parts, for a window that shows the first at once
// and makes the second after the click's frame: together they hold exactly
// what convertAction returns.
//
// What a press shows at once, from the conversion alone: TH's text, the
// message and whether TZ is emptied.
struct ConvertShown {
    std::u16string output;
    std::u16string message;
    bool inputCleared = false;
};
ConvertShown convertShown(std::u16string_view input);

// What explains it: the traced steps beside the textbook method, why the
// message shows, and the announcement.
struct ConvertExplained {
    Explanation steps;
    Explanation reason;
    std::u16string announcement;
};
ConvertExplained explainConversion(std::u16string_view input, PointerKind pointer = PointerKind::Mouse);

// Form1's controls, and the order Tab takes them in; message takes no
// focus.
enum class Form1Control { TZ, TH, Crun, message, Count };
inline constexpr std::array<Form1Control, 3> form1TabOrder = {Form1Control::TZ, Form1Control::TH, Form1Control::Crun};

// What Form1 shows after a press, every control shown and enabled: TZ
// keeps what it holds (the window empties it, undoably, where inputCleared
// says so), TH the output, or nothing while the quiz's waiting question
// asks about the text (veiled), and message the message.
Screen<Form1Control> form1Screen(std::u16string_view output, std::u16string_view message, bool veiled);
