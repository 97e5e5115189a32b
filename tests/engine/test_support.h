#pragma once

// Helpers shared by the tests and the fuzz targets.

#include <random>
#include <string>
#include <string_view>
#include <vector>

// GoogleTest prints UTF-16 strings as numbers; show them as text instead,
// ASCII as itself and anything else as "?", cut to 30 characters.
inline std::string toUtf8ForDisplay(std::u16string_view s)
{
    std::string out;
    for (char16_t c : s)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out.size() > 30 ? out.substr(0, 27) + "..." : out;
}

// A test name from a behaviour: what is not a letter or digit becomes "_".
inline std::string testNameFrom(const char *behaviour)
{
    std::string name;
    for (const char *p = behaviour; *p; ++p) {
        const char c = *p;
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name += alnum ? c : '_';
    }
    return name;
}

// A text of 0 to maxLength characters, each drawn from the alphabet; repeat
// a character there to draw it more often.
inline std::u16string randomText(std::mt19937 &rng, std::u16string_view alphabet, int maxLength)
{
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::u16string text(static_cast<std::size_t>(std::uniform_int_distribution<int>(0, maxLength)(rng)), u' ');
    for (char16_t &c : text)
        c = alphabet[pick(rng)];
    return text;
}

// The parts of a text between separators; n separators make n + 1 parts.
inline std::vector<std::u16string> split(std::u16string_view text, std::u16string_view separator)
{
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::u16string_view::npos; start = at + separator.size())
        parts.emplace_back(text.substr(start, at - start));
    parts.emplace_back(text.substr(start));
    return parts;
}
