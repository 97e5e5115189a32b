/*
 * Turns the cause of a failed copy into one notice: a fixed message, a sentence for the cause, and
 * both joined for speech.
 */
#include "words/explain/copy_failure.h"

#include "words/announcement.h"

namespace {

std::u16string_view why(CopyFailure failure)
{
    switch (failure) {
    case CopyFailure::ClipboardBusy: return u"剪贴板正被其他程序使用，没有复制上，请稍后再试";
    case CopyFailure::ClipboardRefused: return u"系统没有接受要复制的内容，请再试一次";
    case CopyFailure::BrowserRefused: return u"浏览器不允许本页写入剪贴板，剪贴板未改变";
    }
    return {};
}

} // namespace

CopyFailureNotice copyFailureNotice(CopyFailure failure)
{
    CopyFailureNotice notice;
    notice.message = copyFailedMessage;
    notice.reason = explanationOfLines({std::u16string(why(failure))});
    // Built from the fields just filled, so what is heard matches what is shown.
    notice.announcement = messageAnnouncement(notice.message, notice.reason.plainText);
    return notice;
}
