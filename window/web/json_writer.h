/*
 * Builds JSON by appending to one string, with a single flag telling whether the next item needs a
 * comma before it. Keys, values and opening brackets all pass through separate(), which writes the
 * comma when due; an opening bracket or a key suppresses the next one. No stack of nesting levels
 * is needed, because a container just closed is itself an item of its parent. Balancing brackets
 * and giving each key one value is left to the caller, who takes the result from out.
 */
#pragma once

// JSON as the page's module answers it: texts travel out as UTF-8, every
// surrogate half written as a \u escape, so that JSON.parse gives back
// exactly the code units C++ held, a lone half included.

#include <cmath>
#include <string>
#include <string_view>

// Writes one JSON value; commas come by themselves.
class JsonWriter {
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The name is written unescaped, so it must hold no quote, backslash or control character.
    JsonWriter &key(std::string_view name)
    {
        separate();
        out += '"';
        out += name;
        out += "\":";
        // The value after the colon must not get a comma.
        first = true;
        return *this;
    }

    void value(std::u16string_view text)
    {
        separate();
        out += '"';
        for (const char16_t c : text)
            unit(c);
        out += '"';
    }
    // Text that is UTF-8 already.
    void utf8(std::string_view text)
    {
        separate();
        out += '"';
        for (const char c : text) {
            // Without the cast, a signed char would make the bytes of multibyte characters
            // negative, and they would be escaped as control characters.
            if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
                escape(static_cast<unsigned char>(c));
            else
                out += c;
        }
        out += '"';
    }
    void value(bool b)
    {
        separate();
        out += b ? "true" : "false";
    }
    // Layout lengths and counts: whole, or to four decimal places.
    void value(double number)
    {
        separate();
        // Rounding comes before the sign test, so a tiny negative number is written as 0, not -0.
        const long long scaled = std::llround(number * 10000);
        if (scaled < 0)
            out += '-';
        const unsigned long long magnitude = static_cast<unsigned long long>(scaled < 0 ? -scaled : scaled);
        out += std::to_string(magnitude / 10000);
        // Adding 10000 keeps the fraction's leading zeros: 0.05 scales to 500, becomes 10500,
        // loses its first digit to give 0500, and is trimmed to 05.
        std::string fraction = std::to_string(magnitude % 10000 + 10000).substr(1);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        if (!fraction.empty())
            out += '.' + fraction;
    }
    void value(int number) { value(static_cast<double>(number)); }
    void value(std::size_t number) { value(static_cast<double>(number)); }
    void null()
    {
        separate();
        out += "null";
    }

    template <typename Strings> void texts(const Strings &strings)
    {
        beginArray();
        // The explicit view selects the text overload; a plain char16_t pointer would otherwise
        // convert to bool.
        for (const auto &s : strings)
            value(std::u16string_view(s));
        endArray();
    }

    std::string out;

private:
    void open(char bracket)
    {
        separate();
        out += bracket;
        first = true;
    }
    void close(char bracket)
    {
        out += bracket;
        // Cleared here even for an empty container, whose opening left the flag set, so that its
        // next sibling gets a comma.
        first = false;
    }
    void separate()
    {
        if (!first)
            out += ',';
        first = false;
    }
    void escape(unsigned code)
    {
        static constexpr char hex[] = "0123456789abcdef";
        out += "\\u";
        // Four digits, highest first, as JSON requires: 0x1F gives 001f.
        for (int shift = 12; shift >= 0; shift -= 4)
            out += hex[(code >> shift) & 0xF];
    }
    void unit(char16_t c)
    {
        if (c < 0x80) {
            if (c == u'"' || c == u'\\' || c < 0x20)
                escape(c);
            else
                out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Halves of a valid pair are escaped one by one too, so no four-byte UTF-8 case is
            // needed.
            escape(c);
        } else {
            // Three bytes carry 4, 6 and 6 bits: 0x8F6C becomes E8 BD AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    bool first = true;
};
