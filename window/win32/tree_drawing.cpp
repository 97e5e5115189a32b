/*
 * Paints the whole of an owner-drawn control: background, connecting lines, an optional dashed
 * outline, the labelled shapes and last the focus rectangle. The picture's twips become pixels at
 * the given dpi and are offset by the control's corner. The order of drawing is the order of
 * stacking: nodes and triangles are filled, so they must follow the lines, which they cover where
 * both meet.
 */
#include "window/win32/tree_drawing.h"

#include "words/walk_layout.h"
#include "window/win32/gdi_handles.h"
#include "window/win32/wide_text.h"

#include <algorithm>

namespace {

GdiObject<HPEN> solidPen(int width, COLORREF colour)
{
    return GdiObject<HPEN>(CreatePen(PS_SOLID, width, colour));
}

} // namespace

void drawTrees(const DRAWITEMSTRUCT &item, const TreePicture &trees, HFONT font, UINT dpi)
{
    const HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    const auto px = [dpi](int twips) { return layout::toPixels(twips, static_cast<int>(dpi)); };
    const auto x = [&](int twips) { return item.rcItem.left + px(twips); };
    const auto y = [&](int twips) { return item.rcItem.top + px(twips); };
    // At 96 dpi 15 twips are 1 pixel and 45 are 3; the minimums keep a line from rounding away to
    // nothing.
    const int thin = std::max(1, px(15)), thick = std::max(3, px(45));
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const SelectedObject selectedFont(dc, font);
    SetBkMode(dc, TRANSPARENT);

    {
        // Declared before its selection, so destroyed after it: GDI will not delete a pen still
        // selected into a device context.
        const auto pen = solidPen(thin, text);
        const SelectedObject selected(dc, pen.get());
        for (const TreeLine &line : trees.lines) {
            MoveToEx(dc, x(line.from.x), y(line.from.y), nullptr);
            LineTo(dc, x(line.to.x), y(line.to.y));
        }
    }
    if (trees.outline) {
        // Dashed at any width: a geometric pen.
        const LOGBRUSH brush{BS_SOLID, text, 0};
        // CreatePen draws dashes only up to 1 pixel wide, and 2 * thin is at least 2.
        const GdiObject<HPEN> pen(
            ExtCreatePen(PS_GEOMETRIC | PS_DASH, static_cast<DWORD>(2 * thin), &brush, 0, nullptr));
        const SelectedObject selectedPen(dc, pen.get());
        // RoundRect fills its inside; a solid brush would paint over the lines already drawn.
        const SelectedObject hollow(dc, GetStockObject(HOLLOW_BRUSH));
        const layout::Rect &o = *trees.outline;
        // RoundRect takes the corners' ellipse, twice their radius.
        const int corner = px(2 * layout::walk::tree::outlineRadius);
        RoundRect(dc, x(o.left), y(o.top), x(o.left + o.width), y(o.top + o.height), corner, corner);
    }
    for (const TreeShape &shape : trees.shapes) {
        const auto pen = solidPen(shape.marked ? thick : thin, text);
        const SelectedObject selectedPen(dc, pen.get());
        const SelectedObject selectedBrush(dc, GetSysColorBrush(shape.marked ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const layout::Rect &b = shape.box;
        RECT label{x(b.left), y(b.top), x(b.left + b.width), y(b.top + b.height)};
        const bool inside = shape.kind == TreeShape::Kind::Node;
        if (shape.kind == TreeShape::Kind::Node) {
            Ellipse(dc, label.left + thin / 2, label.top + thin / 2, label.right - thin / 2, label.bottom - thin / 2);
        } else if (shape.kind == TreeShape::Kind::Cut) {
            const int base = y(b.top + layout::walk::tree::triangleHeight);
            const POINT corners[] = {
                {(label.left + label.right) / 2, label.top}, {label.right - thin, base}, {label.left + thin, base}};
            Polygon(dc, corners, 3);
            // The label is centred in what the triangle leaves of the box.
            label.top = base;
        }
        // Only a node's label lies on its fill; a marked triangle's stands below it on the
        // control's background and keeps the window's text colour.
        SetTextColor(dc, inside ? GetSysColor(shape.marked ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT) : text);
        DrawTextW(dc, wide(shape.label), -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (GetFocus() == item.hwndItem) {
        SetTextColor(dc, text);
        DrawFocusRect(dc, &item.rcItem);
    }
}
