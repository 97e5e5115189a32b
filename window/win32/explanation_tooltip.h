#pragma once

// Explanations in a tooltip control. A step table is drawn as a table, with
// aligned columns and a rule under its header, and the lines below it; an
// explanation without a table shows as the tooltip's own text. Either way
// the tooltip's text is the plain-text explanation, which WM_GETTEXT
// returns and screen readers read.

#include "words/explain/explanation.h"

#include <windows.h>

#include <utility>
#include <vector>

class ExplanationLayout {
public:
    // Measures with the font selected into dc.
    ExplanationLayout(HDC dc, const Explanation &explanation, UINT dpi);

    SIZE size() const { return total; }
    void draw(HDC dc, POINT origin) const;

private:
    const Explanation &explanation;
    std::vector<int> columnWidths;
    int rowHeight = 0;
    int lineHeight = 0;
    int padding = 0;
    int gap = 0;
    SIZE total{};
};

class ExplanationTooltip {
public:
    // One tool for each control, all children of owner. The tooltip control
    // itself is made by create(), or at the first call that needs it: a
    // window can show before it is made, as nothing can hover over it
    // sooner. It goes with its owner window.
    ExplanationTooltip(HWND owner, HINSTANCE instance, std::vector<HWND> controls);
    ExplanationTooltip(const ExplanationTooltip &) = delete;
    ExplanationTooltip &operator=(const ExplanationTooltip &) = delete;

    void create();
    void explain(HWND control, const Explanation &explanation);
    // A window or control the tooltip stands clear of while it shows (TZ,
    // 转换, the message, TH, the learning window), wherever the screen has
    // room; the control under the pointer and the one with the focus it
    // never covers. A click on it reaches what lies under it.
    void keepClearOf(HWND window) { keptClear.push_back(window); }
    void setDpi(UINT newDpi);
    HWND handle()
    {
        create();
        return tooltip;
    }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    // The explanation being shown, if it is drawn as a table.
    const Explanation *shownTable() const;
    SIZE tableWindowSize(const Explanation &explanation) const;
    void paintTable(HDC dc, const Explanation &explanation) const;

    void showText(HWND control, const Explanation &explanation) const;

    HWND owner;
    HINSTANCE instance;
    HWND tooltip = nullptr;
    std::vector<HWND> keptClear;
    UINT dpi = 96;
    std::vector<std::pair<HWND, Explanation>> explanations;
};
