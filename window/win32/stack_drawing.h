#pragma once

// A stack of the walk drawn into an owner-drawn control: a column of boxes,
// bottom first, the top one marked to its right; the operator stack's
// one-character boxes, or the operand stack's boxes wide enough for what
// each entry reads as.

#include "words/walk/reading_walk.h"

#include <windows.h>

void drawStack(const DRAWITEMSTRUCT &item, const WalkStack &stack, bool operands, HFONT font, UINT dpi);
