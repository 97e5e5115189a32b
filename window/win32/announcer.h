#pragma once

// A screen reader's voice for what changes away from the focus. Windows 10
// 1709 and later raise a UI Automation notification from the window, which
// Narrator, NVDA and JAWS speak; it is looked up the first time there is
// something to say, so that starting the window loads no UI Automation and
// older systems still run. There, the fallback is a polite live region:
// the label given takes each sentence as its accessible name and says that
// it changed.

#include <windows.h>

#include <oleauto.h>
#include <unknwn.h>

#include <string_view>

class Announcer {
public:
    // COM must be initialised on the calling thread.
    Announcer(HWND window, HWND liveRegion);
    ~Announcer();
    Announcer(const Announcer &) = delete;
    Announcer &operator=(const Announcer &) = delete;

    void announce(std::u16string_view sentence) const;

    // Whether this system raises notifications (Wine does not).
    bool raisesNotifications() const;

private:
    // UiaRaiseNotificationEvent and UiaHostProviderFromHwnd; the provider is
    // an IRawElementProviderSimple, used only through IUnknown here.
    using RaiseNotification = HRESULT(WINAPI *)(IUnknown *provider, int kind, int processing, BSTR displayString,
                                                BSTR activityId);
    using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND window, IUnknown **provider);

    // Looks UI Automation up once, or makes the label a live region.
    void lookUp() const;

    HWND window;
    HWND liveRegion;
    mutable bool lookedUp = false;
    mutable HMODULE uiAutomation = nullptr;
    mutable RaiseNotification raiseNotification = nullptr;
    mutable HostProviderFromHwnd hostProviderFromHwnd = nullptr;
};
