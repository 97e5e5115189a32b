/*
 * Composes the sentences a screen reader speaks, the longer ones out of the shorter: a conversion
 * is a box's sentence followed by a message's, an undo a box's behind a prefix.
 */
#include "words/announcement.h"

#include "words/captions.h"
#include "words/u16text.h"

namespace {

// An end of a long text, with a surrogate pair kept whole at the cut.
std::u16string_view firstCharacters(std::u16string_view text)
{
    // Needs at least 10 units, which spokenBox ensures by calling only past 40; a pair split at
    // the cut leaves 9.
    std::size_t shown = spokenAtEachEnd;
    if (isHighSurrogate(text[shown - 1]))
        --shown;
    return text.substr(0, shown);
}

std::u16string_view lastCharactersSpoken(std::u16string_view text)
{
    // Here the cut moves forward, past a low half whose high half is left out.
    std::size_t from = text.size() - spokenAtEachEnd;
    if (isLowSurrogate(text[from]))
        ++from;
    return text.substr(from);
}

} // namespace

std::u16string spokenBox(std::u16string_view name, std::u16string_view text)
{
    const std::u16string box(name);
    if (text.empty())
        return box + u"为空";
    if (text.size() <= spokenCharacters)
        return box + u" " + std::u16string(text);
    // The length counts UTF-16 units, so a surrogate pair counts as two.
    return box + u"共 " + decimal(static_cast<std::int64_t>(text.size())) + u" 个字符，开头 " +
           std::u16string(firstCharacters(text)) + u"，结尾 " + std::u16string(lastCharactersSpoken(text));
}

std::u16string conversionAnnouncement(std::u16string_view output, std::u16string_view message,
                                      std::u16string_view reason)
{
    std::u16string sentence = spokenBox(captions::outputBox, output);
    if (!message.empty())
        sentence += u"。" + messageAnnouncement(message, reason);
    return sentence;
}

std::u16string messageAnnouncement(std::u16string_view message, std::u16string_view reason)
{
    std::u16string sentence(message);
    if (!reason.empty())
        sentence += u" " + std::u16string(reason);
    return sentence;
}

std::u16string undoAnnouncement(std::u16string_view restored)
{
    return u"撤销：" + spokenBox(captions::inputBox, restored);
}
