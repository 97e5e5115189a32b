// A high-contrast theme: the system's colours, the captions as text.

#include "tests/win32/main_window_fixture.h"

namespace {

// Wine's High Contrast is never on: the window is given the setting, then
// told of the change as Windows tells it.
TEST_F(Win32Window, InHighContrastShowsTheSystemColoursAndTheCaptionsAsTextAndFollowsTheSetting)
{
    const UINT d = expectedDpi();
    const auto place = [d](const layout::Rect &r) {
        const auto pixels = [d](int twips) { return layout::toPixels(twips, static_cast<int>(d)); };
        return RECT{pixels(r.left), pixels(r.top), pixels(r.left + r.width), pixels(r.top + r.height)};
    };
    const auto messageColour = [this] {
        const HDC dc = CreateCompatibleDC(nullptr);
        SendMessageW(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(message));
        const COLORREF colour = GetTextColor(dc);
        DeleteDC(dc);
        return colour;
    };
    const COLORREF ground = GetSysColor(COLOR_WINDOW);
    const RECT inputCaption = place(layout::inputCaption), outputCaption = place(layout::outputCaption);
    // Left of the boxes, between the rows and below them: nothing but the
    // captions is drawn there.
    const RECT between{0, inputCaption.bottom + 2, place(layout::TZ).left, outputCaption.top - 2};
    const RECT below{0, outputCaption.bottom + 2, place(layout::TZ).left, place(layout::TH).bottom};
    const PaintedClient pictured(form);
    EXPECT_NE(pictured.at(2, 2), ground);

    highContrastForTest = true;
    SendMessageW(form, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    const PaintedClient contrast(form);
    EXPECT_EQ(contrast.at(2, 2), ground);
    EXPECT_EQ(contrast.at(contrast.width - 2, contrast.height - 2), ground);
    EXPECT_GT(contrast.otherThan(ground, inputCaption), 20);
    EXPECT_GT(contrast.otherThan(ground, outputCaption), 20);
    EXPECT_EQ(contrast.otherThan(ground, between), 0);
    EXPECT_EQ(contrast.otherThan(ground, below), 0);
    EXPECT_EQ(contrast.otherThan(ground, RECT{0, 0, inputCaption.left - 2, contrast.height}), 0);
    EXPECT_EQ(messageColour(), GetSysColor(COLOR_WINDOWTEXT));

    highContrastForTest = false;
    SendMessageW(form, WM_SYSCOLORCHANGE, 0, 0);
    const PaintedClient again(form);
    EXPECT_TRUE(again == pictured) << "the picture is back as it was";
    EXPECT_EQ(messageColour(), RGB(255, 0, 0));
}

} // namespace
