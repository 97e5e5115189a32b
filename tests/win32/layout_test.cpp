// Where the controls sit and how they look, at each resolution.

#include "tests/win32/main_window_fixture.h"
#include "window/win32/background.h"

#include <array>
#include <string>

namespace {

// The test plays the control's part: it sends WM_CTLCOLORSTATIC with a memory DC of its own, then
// reads back what the form set on that DC. The form has to tell the message from the output box by
// the window handle in lParam, since both arrive as the same message.
TEST_F(Win32Window, MessageIsRedAndSeeThroughWhileTheOutputBoxIsNot)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const auto brush =
        SendMessageW(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(message));
    // The null brush erases nothing, and the transparent mode checked below keeps the text from
    // filling its cells, so the two are needed together for the picture to show through.
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(brush), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    const auto other =
        SendMessageW(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(TH));
    EXPECT_NE(reinterpret_cast<HGDIOBJ>(other), GetStockObject(NULL_BRUSH));
    DeleteDC(dc);
    // Without SS_NOTIFY a static control is transparent to hit testing, so the mouse would never
    // rest on it and its tooltip could not appear.
    EXPECT_TRUE(GetWindowLongPtrW(message, GWL_STYLE) & SS_NOTIFY);
}

TEST_F(Win32Window, IsFoundByItsClassAndCarriesItsCaptionAndIcon)
{
    // FindWindowW searches all top-level windows, so a second running copy with the same class and
    // caption could be found instead.
    EXPECT_EQ(FindWindowW(L"infix2postfix.Form1", L"Form1"), form);
    EXPECT_EQ(textOf(Crun), u"转换");
    EXPECT_TRUE(GetClassLongPtrW(form, GCLP_HICON));
    const auto style = GetWindowLongPtrW(form, GWL_STYLE);
    EXPECT_TRUE((style & WS_THICKFRAME) && (style & WS_MINIMIZEBOX) && (style & WS_MAXIMIZEBOX));
}

// Where each control sits, in pixels at 96 dots per inch.
struct Place {
    const char *name;
    int id;
    // Holds edges, not a size: {272, 48, 465, 81} is 193 wide and 33 high.
    RECT at96;
};

class Win32Layout : public Win32Window, public ::testing::WithParamInterface<Place> {
protected:
    // "Give or take a pixel" from rounding half pixels.
    static void expectNear(const RECT &actual, const RECT &at96, UINT dpi)
    {
        EXPECT_NEAR(actual.left, MulDiv(at96.left, dpi, 96), 1);
        EXPECT_NEAR(actual.top, MulDiv(at96.top, dpi, 96), 1);
        EXPECT_NEAR(actual.right - actual.left, MulDiv(at96.right - at96.left, dpi, 96), 1);
        EXPECT_NEAR(actual.bottom - actual.top, MulDiv(at96.bottom - at96.top, dpi, 96), 1);
    }

    void expectLaidOutAt(UINT dpi)
    {
        const Place &p = GetParam();
        RECT client;
        GetClientRect(form, &client);
        EXPECT_NEAR(client.right, MulDiv(605, dpi, 96), 1);
        EXPECT_NEAR(client.bottom, MulDiv(186, dpi, 96), 1);
        const HWND control = GetDlgItem(form, p.id);
        expectNear(placeOf(control), p.at96, dpi);

        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
        // 1425 is hundredths of a point, hence 72 * 100 in the divisor: -19 at 96 dpi, and 28.5
        // rounded to -29 at 144. The minus sign asks for character height rather than cell height.
        EXPECT_EQ(font.lfHeight, -MulDiv(1425, dpi, 7200));
        EXPECT_EQ(font.lfWeight, FW_NORMAL);
        EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
        // A LOGFONT read back gives the face that was asked for, so this holds even where the
        // system substitutes another font.
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t *>(font.lfFaceName)), u"宋体");
    }
};

TEST_P(Win32Layout, SitsWhereItIsDrawnAtTheScreensResolution)
{
    expectLaidOutAt(expectedDpi());
    if (expectedDpi() == 96) {
        // Exactly the pixels of the layout.
        EXPECT_EQ(layout::toPixels(layout::clientWidth, 96), 605);
    }
}

TEST_P(Win32Layout, FollowsTheWindowToAScreenOfAnotherResolution)
{
    const UINT other = expectedDpi() == 96 ? 144 : 96;
    RECT suggested;
    GetWindowRect(form, &suggested);
    // The suggested rectangle is the present one, left unscaled, so the client size expected next
    // cannot simply be taken from it.
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&suggested));
    expectLaidOutAt(other);
}

TEST_P(Win32Layout, ResizingMovesNothing)
{
    const RECT before = placeOf(GetDlgItem(form, GetParam().id));
    // The form stays enlarged afterwards; the next SetUp sends WM_DPICHANGED with the starting
    // rectangle.
    SetWindowPos(form, nullptr, 0, 0, 1000, 500, SWP_NOMOVE | SWP_NOZORDER);
    const RECT after = placeOf(GetDlgItem(form, GetParam().id));
    EXPECT_TRUE(EqualRect(&before, &after));
}

// The message ends at 609 while the client area is 605 wide, so its last four pixels fall outside
// the window.
INSTANTIATE_TEST_SUITE_P(Table, Win32Layout,
                         ::testing::Values(Place{"input box", Form1::idTZ, {272, 48, 465, 81}},
                                           Place{"output box", Form1::idTH, {272, 120, 465, 153}},
                                           Place{"button", Form1::idCrun, {496, 144, 601, 177}},
                                           Place{"message", Form1::idMessage, {480, 48, 609, 81}}),
                         [](const auto &row) { return testNameFrom(row.param.name); });

TEST_F(Win32Window, TheWindowHasTheResolutionTheTestExpects)
{
    // If EXPECTED_DPI disagrees with the display, the other tests measure against the wrong scale;
    // this one shows that directly.
    const HDC dc = GetDC(form);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), static_cast<int>(expectedDpi()));
    ReleaseDC(form, dc);
}

// The picture at each resolution: the 1x bitmap as it is or resampled, the
// 2x JPEG decoded at the size shown. Its corner is the light violet, the
// caption "中缀表达式:" dark. COM is set up as by the program, for WIC.
class Win32Background : public Win32Window, public ::testing::WithParamInterface<UINT> {};

TEST_P(Win32Background, CoversItsSizeWithThePicture)
{
    const UINT dpi = GetParam();
    // Built directly for the parameter's resolution, so all four are tested whatever the screen's
    // own is.
    const Background background(GetModuleHandleW(nullptr), dpi);
    const SIZE size = background.size();
    EXPECT_NEAR(size.cx, MulDiv(714, static_cast<int>(dpi), 96), 1);
    EXPECT_NEAR(size.cy, MulDiv(185, static_cast<int>(dpi), 96), 1);

    BITMAPINFO info{};
    // The negative height makes the bitmap top-down, so row 0 is the top one, and 32 bits per
    // pixel leave no padding at the row ends.
    info.bmiHeader = {sizeof(info.bmiHeader), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    const GdiObject<HBITMAP> target(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_TRUE(target);
    const MemoryDc dc(CreateCompatibleDC(nullptr));
    {
        // The inner scope destroys `selected` before `dc` and `target`, because GDI does not
        // delete a bitmap that is still selected into a DC.
        const SelectedObject selected(dc.get(), target.get());
        background.draw(dc.get());
    }
    const auto pixel = [&](int x96, int y96) {
        const int x = MulDiv(x96, static_cast<int>(dpi), 96), y = MulDiv(y96, static_cast<int>(dpi), 96);
        // At 192 dpi and a width of 1428, point (100, 60) becomes (200, 120), at byte (120 * 1428
        // + 200) * 4 = 686240. The bytes lie as blue, green, red, and are returned reversed.
        const auto *bgr = static_cast<const BYTE *>(bits) + (static_cast<std::size_t>(y) * size.cx + x) * 4;
        return std::array<int, 3>{bgr[2], bgr[1], bgr[0]};
    };
    const std::array<int, 3> corner = pixel(5, 5);
    EXPECT_NEAR(corner[0], 226, 12);
    EXPECT_NEAR(corner[1], 216, 12);
    EXPECT_NEAR(corner[2], 241, 12);
    const std::array<int, 3> caption = pixel(100, 60);
    // The three channels must average below 100; the corner's expected colour sums to 683.
    EXPECT_LT(caption[0] + caption[1] + caption[2], 300);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, Win32Background, ::testing::Values(96u, 120u, 144u, 192u),
                         [](const auto &row) { return "At" + std::to_string(row.param) + "Dpi"; });

} // namespace
