/*
 * Runs each copy at once, then again from timer() while it answers Busy before its deadline; any
 * other answer ends it.
 */
#include "window/win32/patient_copy.h"

#include <utility>

PatientCopy::PatientCopy(UINT_PTR timer, std::function<void(ClipboardPut)> onFailure, std::function<void()> onCopy)
    : timerId(timer), failed(std::move(onFailure)), copied(std::move(onCopy))
{
}

void PatientCopy::start(HWND owner, std::u16string plainText, std::string html)
{
    start(owner, [text = std::move(plainText), fragment = std::move(html)](HWND to) {
        return putOnClipboard(to, text, fragment);
    });
}

void PatientCopy::start(HWND owner, Put put)
{
    // Timers belong to a window: tryNow kills only the new owner's, so the old one's would keep
    // firing.
    if (pending && owner != window)
        KillTimer(window, timerId);
    window = owner;
    pending = Pending{std::move(put), GetTickCount64() + patienceMilliseconds};
    tryNow();
}

bool PatientCopy::timer(UINT_PTR id)
{
    if (id != timerId)
        return false;
    tryNow();
    return true;
}

void PatientCopy::tryNow()
{
    KillTimer(window, timerId);
    if (!pending)
        return;
    const ClipboardPut put = pending->put(window);
    // Checked after the attempt, so even a late timer tries once more before giving up.
    if (put == ClipboardPut::Busy && GetTickCount64() < pending->giveUpAt) {
        SetTimer(window, timerId, retryMilliseconds, nullptr);
        return;
    }
    // Cleared before the callbacks, so a copy started from one stays pending.
    pending.reset();
    if (put != ClipboardPut::Done)
        failed(put);
    else if (copied)
        copied();
}
