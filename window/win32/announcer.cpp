/*
 * Speaks a sentence through a UI Automation notification, or else through a label used as a live
 * region. The first call of announce or raisesNotifications runs lookUp, which settles the route
 * for the object's lifetime; a null raiseNotification means the label. The looked-up members are
 * mutable because this happens inside const methods.
 */
#include "window/win32/announcer.h"

#include "window/win32/accessible_name.h"

#include <oleauto.h>

#include <memory>
#include <string>

namespace {

// From UI Automation's NotificationKind and NotificationProcessing: a
// sentence that reports a finished action, and a newer one replaces one not
// yet spoken.
constexpr int notificationActionCompleted = 2;
constexpr int notificationMostRecent = 3;
// EVENT_OBJECT_LIVEREGIONCHANGED, which the headers declare for Windows 8
// and later only; Windows 7's readers ignore it.
constexpr DWORD eventLiveRegionChanged = 0x8019;

struct BstrDeleter {
    void operator()(OLECHAR *text) const { SysFreeString(text); }
};
using Bstr = std::unique_ptr<OLECHAR, BstrDeleter>;

Bstr bstr(std::u16string_view text)
{
    // Takes the length from the view, so the text needs no terminating zero.
    return Bstr(SysAllocStringLen(reinterpret_cast<const OLECHAR *>(text.data()), static_cast<UINT>(text.size())));
}

// From the system folder only, never from beside the program.
HMODULE loadSystemLibrary(const wchar_t *name)
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // On failure the result is 0; when the buffer is too small it is the size needed, and the
    // folder was not written.
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

template <typename Function> Function find(HMODULE module, const char *name)
{
    // A missing export stays null through both casts, which lookUp tests for.
    return reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(module, name)));
}

} // namespace

Announcer::Announcer(HWND announcingWindow, HWND label) : window(announcingWindow), liveRegion(label) {}

void Announcer::lookUp() const
{
    if (lookedUp)
        return;
    lookedUp = true;
    uiAutomation = loadSystemLibrary(L"uiautomationcore.dll");
    if (uiAutomation) {
        raiseNotification = find<RaiseNotification>(uiAutomation, "UiaRaiseNotificationEvent");
        hostProviderFromHwnd = find<HostProviderFromHwnd>(uiAutomation, "UiaHostProviderFromHwnd");
        // A notification needs a provider to come from, so one function without the other is
        // useless. Dropping the first leaves a single pointer to test.
        if (!hostProviderFromHwnd)
            raiseNotification = nullptr;
    }
    if (!raiseNotification)
        makePoliteLiveRegion(liveRegion);
}

bool Announcer::raisesNotifications() const
{
    lookUp();
    return raiseNotification != nullptr;
}

Announcer::~Announcer()
{
    // The two function pointers lead into this library, so it stays loaded as long as the object
    // lives.
    if (uiAutomation)
        FreeLibrary(uiAutomation);
}

void Announcer::announce(std::u16string_view sentence) const
{
    lookUp();
    if (raiseNotification) {
        IUnknown *provider = nullptr;
        if (SUCCEEDED(hostProviderFromHwnd(window, &provider)) && provider) {
            const Bstr text = bstr(sentence);
            const Bstr activity = bstr(u"infix2postfix.announcement");
            raiseNotification(provider, notificationActionCompleted, notificationMostRecent, text.get(),
                              activity.get());
            provider->Release();
            return;
        }
    }
    setAccessibleName(liveRegion, sentence);
    // Sent after the name is set, so that a reader answering the event finds the new sentence.
    NotifyWinEvent(eventLiveRegionChanged, liveRegion, OBJID_CLIENT, CHILDID_SELF);
}
