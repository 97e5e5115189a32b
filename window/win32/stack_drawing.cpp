/*
 * Draws a stack as a column of boxes growing upward from the bottom of an owner-drawn item, the
 * last entry being the top. The top box is set apart by highlight colours, a double edge and a
 * caption at its right. An empty stack leaves just the cleared background.
 */
#include "window/win32/stack_drawing.h"

#include "words/captions.h"
#include "words/walk_layout.h"
#include "window/win32/gdi_handles.h"
#include "window/win32/wide_text.h"

#include <string>

void drawStack(const DRAWITEMSTRUCT &item, const WalkStack &stack, bool operands, HFONT font, UINT dpi)
{
    const HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    // Operand stacks have a box width of their own; the height is common to both kinds.
    const int boxWidth =
        layout::toPixels(operands ? layout::walk::reading::boxWidth : layout::walk::boxWidth, static_cast<int>(dpi));
    const int boxHeight = layout::toPixels(layout::walk::boxHeight, static_cast<int>(dpi));
    const SelectedObject selected(dc, font);
    SetBkMode(dc, TRANSPARENT);
    int bottom = item.rcItem.bottom;
    for (std::size_t i = 0; i < stack.boxes.size(); ++i) {
        const bool top = i + 1 == stack.boxes.size();
        RECT box{item.rcItem.left, bottom - boxHeight, item.rcItem.left + boxWidth, bottom};
        FillRect(dc, &box, GetSysColorBrush(top ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        // System colour brushes belong to Windows and must not be deleted, so none is released
        // here.
        const HBRUSH edge = GetSysColorBrush(COLOR_WINDOWTEXT);
        FrameRect(dc, &box, edge);
        if (top) {
            RECT inner = box;
            // A second frame one pixel further in doubles the edge, so the top does not depend on
            // colour alone.
            InflateRect(&inner, -1, -1);
            FrameRect(dc, &inner, edge);
        }
        SetTextColor(dc, GetSysColor(top ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        const std::u16string entry = stack.boxes[i];
        RECT inside = box;
        InflateRect(&inside, -4, 0);
        // Only operand entries are cut short with an ellipsis when they are too wide.
        DrawTextW(dc, wide(entry), -1, &inside,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | (operands ? DT_END_ELLIPSIS : 0));
        if (top) {
            RECT label{box.right + 4, box.top, item.rcItem.right, box.bottom};
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            DrawTextW(dc, wide(captions::stackTop), -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        // The next box stands directly on this one: with a height of 24 and a bottom of 200, the
        // first covers 176 to 200 and the second 152 to 176.
        bottom -= boxHeight;
    }
}
