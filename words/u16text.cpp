/*
 * Builds UTF-16 sentences and turns them into UTF-8 or HTML text. One table of four entities
 * serves both escapers, so the UTF-16 path and the direct UTF-8 path agree on what is escaped.
 * UTF-8 is written by appendUtf8 alone, which adds to the caller's string and keeps what it
 * already holds.
 */
#include "words/u16text.h"

std::u16string decimal(std::int64_t n)
{
    // Digits and the minus sign are ASCII, so widening each char gives the right UTF-16 unit.
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

namespace {

// The entity a character is written as in HTML, if it needs one.
std::u16string_view htmlEntity(char16_t c)
{
    switch (c) {
    case u'&': return u"&amp;";
    case u'<': return u"&lt;";
    case u'>': return u"&gt;";
    case u'"': return u"&quot;";
    default: return {};
    }
}

} // namespace

std::u16string htmlEscaped(std::u16string_view text)
{
    std::u16string escaped;
    escaped.reserve(text.size());
    for (char16_t c : text) {
        const std::u16string_view entity = htmlEntity(c);
        if (entity.empty())
            escaped += c;
        else
            escaped += entity;
    }
    return escaped;
}

void appendHtmlUtf8(std::string &out, std::u16string_view text)
{
    // Entities are ASCII, so a run between them never splits a surrogate
    // pair.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::u16string_view entity = htmlEntity(text[i]);
        if (entity.empty())
            continue;
        // Writes the plain run before the entity; run then moves past the escaped character. For
        // "a<b", i = 1 writes "a" and the entity, and "b" is left to the append after the loop.
        appendUtf8(out, text.substr(run, i - run));
        appendUtf8(out, entity);
        run = i + 1;
    }
    appendUtf8(out, text.substr(run));
}

std::u16string joined(const std::vector<std::u16string> &parts, std::u16string_view separator)
{
    std::u16string all;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            all += separator;
        all += parts[i];
    }
    return all;
}

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    // Three bytes is the most one unit needs: a pair makes four bytes, but from two units.
    out.reserve(text.size() * 3);
    appendUtf8(out, text);
    return out;
}

void appendUtf8(std::string &out, std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool high = isHighSurrogate(text[i]);
        const bool low = isLowSurrogate(text[i]);
        if (high && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // Steps over the low half too, or the next turn would take it for a lone one. D83D
            // DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (high || low) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}
