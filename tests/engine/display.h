#pragma once

// GoogleTest prints UTF-16 strings as numbers; show them as text instead,
// ASCII as itself and anything else as "?", cut to 30 characters.

#include <string>
#include <string_view>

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
