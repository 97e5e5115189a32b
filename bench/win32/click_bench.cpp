// Time from a click on Crun until TH has repainted with the result and the
// tooltip holds the new explanation, for inputs as long as TZ takes: the
// conversion, its explanations and the repaint together, which must fit in
// one frame (16 ms). Then the time to copy each step table of such a text
// to the clipboard from TH's menu, and of that, how much is building the
// table and how much is handing it to the clipboard. Run under Wine (make bench-windows) or on
// Windows; prints the median, fastest and slowest of the repetitions.

#include "bench/long_inputs.h"
#include "engine/convert.h"
#include "words/explain/step_table_copy.h"
#include "window/win32/clipboard.h"
#include "window/win32/main_window.h"

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int repetitions = 21;
constexpr int copies = 7;

void report(const char *name, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-18s %12.2f %12.2f %12.2f\n", name, times[times.size() / 2], times.front(), times.back());
}

double milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::size_t tooltipTextLength(const Form1 &form, HWND control)
{
    static std::vector<wchar_t> buffer(1 << 20);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = form.handle();
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = buffer.data();
    buffer[0] = 0;
    SendMessageW(form.tooltipHandle(), TTM_GETTEXTW, buffer.size(), reinterpret_cast<LPARAM>(&tool));
    return wcslen(buffer.data());
}

} // namespace

int main()
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    Form1 form(GetModuleHandleW(nullptr));
    form.show(SW_SHOWNORMAL);
    const HWND TZ = GetDlgItem(form.handle(), Form1::idTZ);
    const HWND TH = GetDlgItem(form.handle(), Form1::idTH);
    const HWND Crun = GetDlgItem(form.handle(), Form1::idCrun);

    std::printf("%-18s %12s %12s %12s   (ms, %d clicks each)\n", "input", "median", "fastest", "slowest", repetitions);
    using Shape = std::u16string (*)(std::size_t);
    const std::pair<const char *, Shape> shapes[] = {
        {"operands_only", operandsOnly}, {"digit_chain", digitChain}, {"mixed_expression", mixedExpression}};
    for (const auto &[name, shape] : shapes) {
        const std::u16string input = shape(maxInputLength);
        SetWindowTextW(TZ, reinterpret_cast<const wchar_t *>(input.c_str()));
        std::vector<double> times;
        for (int i = 0; i < repetitions; ++i) {
            LARGE_INTEGER start, end;
            QueryPerformanceCounter(&start);
            SendMessageW(Crun, BM_CLICK, 0, 0);
            RedrawWindow(form.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            const bool updated = GetWindowTextLengthW(TH) > 0 && tooltipTextLength(form, TH) > 0;
            QueryPerformanceCounter(&end);
            if (!updated) {
                std::fprintf(stderr, "%s: the input did not convert\n", name);
                return 1;
            }
            times.push_back(milliseconds(start, end));
        }
        report(name, times);
    }

    std::printf("\n%-18s %12s %12s %12s   (ms, %d copies each)\n", "copied table", "median", "fastest", "slowest",
                copies);
    const std::u16string mixed = mixedExpression(maxInputLength);
    SetWindowTextW(TZ, reinterpret_cast<const wchar_t *>(mixed.c_str()));
    SendMessageW(Crun, BM_CLICK, 0, 0);
    for (const auto &[name, id] : {std::pair{"program_mixed", Form1::idCopyProgramSteps},
                                   std::pair{"textbook_mixed", Form1::idCopyTextbookSteps}}) {
        std::vector<double> times;
        for (int i = 0; i < copies; ++i) {
            LARGE_INTEGER start, end;
            QueryPerformanceCounter(&start);
            SendMessageW(form.handle(), WM_COMMAND, static_cast<WPARAM>(id), 0);
            QueryPerformanceCounter(&end);
            times.push_back(milliseconds(start, end));
        }
        report(name, times);
    }

    // Where a copy's time goes: building the table, or the clipboard.
    for (const auto &[name, method] :
         {std::pair{"program", StepMethod::Program}, std::pair{"textbook", StepMethod::Textbook}}) {
        std::vector<double> building, handing;
        for (int i = 0; i < copies; ++i) {
            LARGE_INTEGER start, built, end;
            QueryPerformanceCounter(&start);
            const StepTableCopy table = copyStepTable(mixed, method, LineEnd::CrLf);
            QueryPerformanceCounter(&built);
            if (putOnClipboard(form.handle(), table.plainText, table.html) != ClipboardPut::Done) {
                std::fprintf(stderr, "%s: the clipboard did not take the table\n", name);
                return 1;
            }
            QueryPerformanceCounter(&end);
            building.push_back(milliseconds(start, built));
            handing.push_back(milliseconds(built, end));
        }
        report((std::string(name) + " building").c_str(), building);
        report((std::string(name) + " clipboard").c_str(), handing);
    }
    CoUninitialize();
    return 0;
}
