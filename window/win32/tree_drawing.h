#pragma once

// A form's expression trees drawn into an owner-drawn control in the
// stack's place: circles, triangles, lines and text where the words placed
// them, in the system's colours, the marked node in the highlight.

#include "words/tree/expression_tree.h"

#include <windows.h>

void drawTrees(const DRAWITEMSTRUCT &item, const TreePicture &trees, HFONT font, UINT dpi);
