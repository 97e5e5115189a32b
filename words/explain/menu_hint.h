#pragma once

// TH's menu named where the learner already looks: nothing on the screen
// shows that the box has a menu, so the last line of TH's tooltip and
// description names it, what is in it and how to open it; before the first
// conversion the line stands alone. A touch screen's learner is told of the
// long press first.

#include "words/explain/explanation.h"

#include <string>

enum class PointerKind { Mouse, Touch };

// "右键本框（或按 Shift+F10、长按）：复制步骤表、逐步演示、练习、测验".
std::u16string menuHintLine(PointerKind pointer);

// The explanation with the line last: after the table and the sentences,
// in the plain text, the rich text and the lines alike.
Explanation withMenuHint(Explanation explanation, PointerKind pointer);
