// What a screen reader is told of each outcome.

#include "tests/win32/main_window_fixture.h"

namespace {

// Where the system raises no UI Automation notification (Windows before 10
// 1709, and Wine), the message label is the live region that tells a screen
// reader of each outcome, the same one twice included, and of an undo.
TEST_F(Win32Window, AScreenReaderIsToldOfEveryOutcomeAndUndo)
{
    if (window->announcements().raisesNotifications())
        GTEST_SKIP() << "this system raises UI Automation notifications, which only a UI Automation client hears";
    constexpr DWORD liveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
    const HWINEVENTHOOK hook = SetWinEventHook(liveRegionChanged, liveRegionChanged, nullptr, recordLiveRegionChange,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(hook);
    liveRegionChanges.clear();
    convert(u"a b");
    convert(u"a b");
    SendMessageW(TZ, WM_CHAR, 0x1A, 0); // Ctrl+Z as the box receives it
    EXPECT_EQ(textOf(TZ), u"a b");
    SendMessageW(TZ, EM_UNDO, 0, 0); // back before the typing: the box is empty again
    pumpUntil([] { return liveRegionChanges.size() >= 4; });
    UnhookWinEvent(hook);
    EXPECT_EQ(liveRegionChanges, std::vector<HWND>(4, message));
}

} // namespace
