/*
 * Shows an explanation for each of a set of controls in one shared tooltip, and takes over its
 * size and painting when the explanation has a table. ExplanationLayout measures a table and its
 * lines in its constructor and draws them from the same figures. ExplanationTooltip keeps the
 * explanations by control, so they can be set before create makes the window. Afterwards the
 * tooltip's messages pass through procedure, which asks shownTable whether a table is up,
 * substitutes the table's size, chooses a place that avoids other windows, and paints.
 * Explanations without a table keep the system's own size and painting.
 */
#include "window/win32/explanation_tooltip.h"

#include "words/tooltip_place.h"
#include "window/win32/dpi.h"
#include "window/win32/gdi_handles.h"
#include "window/win32/wide_text.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>

namespace {

// Room around the explanation inside the tooltip, at 96 dots per inch.
constexpr int tooltipPadding = 4;

// Measures in whatever font the context has selected, so the caller must select the right one
// first. The length is passed on, so the text needs no closing null.
SIZE measure(HDC dc, std::u16string_view text)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t *>(text.data()), static_cast<int>(text.size()), &size);
    return size;
}

// Turns edges into an origin with a width and height, the form the layout code works in.
layout::Rect asRect(const RECT &r)
{
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

layout::Rect windowRect(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    return asRect(r);
}

void write(HDC dc, int x, int y, std::u16string_view text)
{
    ExtTextOutW(dc, x, y, 0, nullptr, reinterpret_cast<const wchar_t *>(text.data()), static_cast<UINT>(text.size()),
                nullptr);
}

} // namespace

// The context must already have the font that draw will use, since every width and height here
// comes from it.
ExplanationLayout::ExplanationLayout(HDC dc, const Explanation &shown, UINT dpi)
    : explanation(shown), columnWidths(stepTableHeader.size(), 0), padding(scaled(4, dpi)), gap(scaled(6, dpi))
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    lineHeight = metrics.tmHeight;
    rowHeight = lineHeight + scaled(2, dpi);

    int width = 0;
    int height = 0;
    if (!shown.table.empty()) {
        // A column is as wide as its widest cell plus padding on both sides. At 144 dots per inch
        // the padding is 6, so a widest cell of 50 pixels gives a column of 62.
        auto widen = [&](const auto &cells) {
            for (std::size_t column = 0; column < cells.size(); ++column)
                columnWidths[column] =
                    std::max(columnWidths[column], static_cast<int>(measure(dc, cells[column]).cx) + 2 * padding);
        };
        // The header counts as well, so a column is never narrower than its title. Gap rows add no
        // width, but they do count in the height below.
        widen(stepTableHeader);
        for (const StepRow &row : shown.table)
            if (!row.isGap())
                widen(row.cells());
        for (int w : columnWidths)
            width += w;
        // One row more than the table holds, for the header. With 16-pixel lines at 96 dots per
        // inch a row is 18, so three rows and two lines of text come to 4 * 18 + 6 + 2 * 16 = 110.
        height = rowHeight * static_cast<int>(shown.table.size() + 1) + gap;
    }
    // Lines are not wrapped: the longest one can make the whole wider than the table.
    for (const std::u16string &line : shown.lines)
        width = std::max(width, static_cast<int>(measure(dc, line).cx));
    height += lineHeight * static_cast<int>(shown.lines.size());
    total = {width, height};
}

// Moves down by the same steps the constructor added up, so the result fills exactly the measured
// size if the font is the same.
void ExplanationLayout::draw(HDC dc, POINT origin) const
{
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    int y = origin.y;
    if (!explanation.table.empty()) {
        auto drawRow = [&](const auto &cells) {
            int x = origin.x;
            for (std::size_t column = 0; column < cells.size(); ++column) {
                write(dc, x + padding, y, cells[column]);
                x += columnWidths[column];
            }
            y += rowHeight;
        };
        drawRow(stepTableHeader);
        // A rule under the header, in the text's colour.
        GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_INFOTEXT)));
        {
            // The inner block ends the selection before the pen is destroyed; GDI does not delete
            // a pen that is still selected.
            const SelectedObject selected(dc, pen.get());
            // y already stands at the first data row, so y - 1 is the header row's last pixel
            // line, within the space rowHeight adds to the text.
            MoveToEx(dc, origin.x, y - 1, nullptr);
            LineTo(dc, origin.x + total.cx, y - 1);
        }
        for (const StepRow &row : explanation.table)
            drawRow(row.cells());
        y += gap;
    }
    for (const std::u16string &line : explanation.lines) {
        write(dc, origin.x, y, line);
        y += lineHeight;
    }
}

// Gives each control an empty entry. The list is not extended later, so explain has no effect for
// a control that is not named here.
ExplanationTooltip::ExplanationTooltip(HWND ownerWindow, HINSTANCE module, std::vector<HWND> controls)
    : owner(ownerWindow), instance(module)
{
    for (HWND control : controls)
        explanations.emplace_back(control, Explanation{});
}

// Calling it again does nothing once the window exists.
void ExplanationTooltip::create()
{
    if (tooltip)
        return;
    // TTS_NOPREFIX keeps "&" and tabs in the text; no animation, which
    // would paint the tooltip through another path.
    tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | TTS_NOANIMATE | TTS_NOFADE, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr);
    for (const auto &[control, shown] : explanations) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        // The tool is identified by the control's handle, and the tooltip subclasses that control
        // to see its mouse messages, so the owner need not relay them.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = owner;
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = const_cast<wchar_t *>(L""); // no tooltip until there is something to say
        SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        // Hands over what explain stored before there was a window.
        showText(control, shown);
    }
    // Long enough to read a step table.
    SendMessageW(tooltip, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(32767, 0));
    // Applies a resolution that was set before the window existed, when setDpi could only remember
    // it.
    setDpi(dpi);
    // The tooltip sizes and paints itself for its text; a table needs other
    // room and its own painting.
    SetWindowSubclass(tooltip, procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

// Stores the explanation first, so it survives even if the tooltip has not been created yet.
void ExplanationTooltip::explain(HWND control, const Explanation &explanation)
{
    for (auto &[tool, shown] : explanations) {
        if (tool != control)
            continue;
        shown = explanation;
        showText(control, shown);
    }
}

void ExplanationTooltip::showText(HWND control, const Explanation &explanation) const
{
    if (!tooltip)
        return;
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    // Owner and control handle together must match those given in create, or the tooltip does not
    // find the tool. The plain text is sent even for a table: it is what makes the tooltip appear
    // at all.
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(control);
    info.lpszText = const_cast<wchar_t *>(wide(explanation.plainText));
    SendMessageW(tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

// The limit grows with the resolution: 1600 pixels at 96 dots per inch, 2400 at 144.
void ExplanationTooltip::setDpi(UINT newDpi)
{
    dpi = newDpi;
    if (!tooltip)
        return;
    // Without a width the tooltip shows one line, whatever line breaks the
    // text holds.
    SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, scaled(1600, dpi));
}

// Null when no tool is current or when its explanation has no table; callers then leave the
// message to the tooltip. The pointer leads into explanations and is meant for use within the
// current message.
const Explanation *ExplanationTooltip::shownTable() const
{
    TTTOOLINFOW current{};
    current.cbSize = sizeof(current);
    if (!SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&current)))
        return nullptr;
    for (const auto &[tool, explanation] : explanations)
        if (reinterpret_cast<UINT_PTR>(tool) == current.uId && !explanation.table.empty())
            return &explanation;
    return nullptr;
}

SIZE ExplanationTooltip::tableWindowSize(const Explanation &explanation) const
{
    // Measures with the tooltip's own font, the one paintTable draws with. The block restores the
    // context's former font before the context is released.
    const HDC dc = GetDC(tooltip);
    SIZE size;
    {
        const SelectedObject selected(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(tooltip, WM_GETFONT, 0, 0)));
        size = ExplanationLayout(dc, explanation, dpi).size();
    }
    ReleaseDC(tooltip, dc);
    const int padding = scaled(tooltipPadding, dpi);
    // Padding goes on both sides, then the window's frame is added: a table of 300 x 110 at 96
    // dots per inch needs a client area of 308 x 118.
    RECT frame{0, 0, size.cx + 2 * padding, size.cy + 2 * padding};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(tooltip, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(tooltip, GWL_EXSTYLE)));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Uses the same font, padding and layout as tableWindowSize, so the content fits the window. The
// whole client area is filled first because the tooltip's own painting is skipped.
void ExplanationTooltip::paintTable(HDC dc, const Explanation &explanation) const
{
    RECT client;
    GetClientRect(tooltip, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
    const SelectedObject selected(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(tooltip, WM_GETFONT, 0, 0)));
    const int padding = scaled(tooltipPadding, dpi);
    ExplanationLayout(dc, explanation, dpi).draw(dc, {padding, padding});
}

LRESULT CALLBACK ExplanationTooltip::procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                               DWORD_PTR self)
{
    // The pointer is the one given to SetWindowSubclass, so the object must stay at its address
    // while the window is subclassed.
    const auto &tip = *reinterpret_cast<const ExplanationTooltip *>(self);
    switch (msg) {
    case WM_WINDOWPOSCHANGING: {
        auto &pos = *reinterpret_cast<WINDOWPOS *>(lParam);
        const Explanation *table = tip.shownTable();
        // The size the tooltip gives itself for the plain text becomes the
        // table's, kept on the screen it shows on.
        if (table && !(pos.flags & SWP_NOSIZE)) {
            const SIZE size = tip.tableWindowSize(*table);
            pos.cx = size.cx;
            pos.cy = size.cy;
        }
        // Without a move there is no place to choose; a size changed above still takes effect.
        if (pos.flags & SWP_NOMOVE)
            break;
        RECT place{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
        // With SWP_NOSIZE the width and height in pos do not count, so the current ones are used:
        // a window 200 wide moved to x = 100 ends at 300.
        if (pos.flags & SWP_NOSIZE) {
            RECT now;
            GetWindowRect(window, &now);
            place.right = place.left + (now.right - now.left);
            place.bottom = place.top + (now.bottom - now.top);
        }
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        // The nearest monitor is taken, so a place wholly off the screen still gets a work area to
        // be fitted into.
        GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor);
        const int height = place.bottom - place.top;
        layout::TooltipRoom room{
            asRect(monitor.rcWork), place.right - place.left, height, {pos.x, pos.y}, {}, {}, height};
        // Hidden windows are skipped, as there is nothing of them to cover.
        for (HWND kept : tip.keptClear)
            if (IsWindowVisible(kept))
                room.keepClear.push_back(windowRect(kept));
        POINT pointer{};
        GetCursorPos(&pointer);
        // The control under the pointer and the one with the focus must stay visible.
        // WindowFromPoint can return any program's window or the tooltip itself, so only child
        // windows of this thread count. If both are the same control, it is listed twice.
        for (HWND control : {WindowFromPoint(pointer), GetFocus()})
            if (control && control != window && (GetWindowLongPtrW(control, GWL_STYLE) & WS_CHILD) &&
                GetWindowThreadProcessId(control, nullptr) == GetCurrentThreadId())
                room.neverCover.push_back(windowRect(control));
        const layout::TooltipPlace at = layout::tooltipPlace(room);
        // Writing into pos is enough: the system moves the window to whatever the structure holds
        // when the message returns.
        pos.x = at.left;
        pos.y = at.top;
        break;
    }
    // Clicks go through to the window under the tooltip, which they were
    // meant for.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_PAINT:
        if (const Explanation *table = tip.shownTable()) {
            PAINTSTRUCT ps;
            // BeginPaint also validates the window; returning 0 without it would bring WM_PAINT
            // back again and again.
            const HDC dc = BeginPaint(window, &ps);
            tip.paintTable(dc, *table);
            EndPaint(window, &ps);
            return 0;
        }
        break;
    case WM_PRINTCLIENT:
        if (const Explanation *table = tip.shownTable()) {
            // The sender supplies the context in wParam, so there is no BeginPaint here and
            // nothing to release.
            tip.paintTable(reinterpret_cast<HDC>(wParam), *table);
            return 0;
        }
        break;
    case WM_NCDESTROY: RemoveWindowSubclass(window, procedure, 0); break;
    }
    // Everything not answered above goes on to the tooltip's own procedure, including the position
    // message with its altered values.
    return DefSubclassProc(window, msg, wParam, lParam);
}
