#pragma once

// The words' UTF-16 texts and the layout's twips as Qt takes them.

#include "words/layout.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string_view>

inline QString fromView(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::u16string_view toView(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Qt scales logical pixels for the screen itself: twips at 96 dots per inch.
inline int logicalPixels(int twips)
{
    return layout::toPixels(twips, 96);
}

inline QRect logicalPixels(const layout::Rect &r)
{
    return {logicalPixels(r.left), logicalPixels(r.top), logicalPixels(r.width), logicalPixels(r.height)};
}

// The interface's Song face at the given size; the window's own size unless
// told. Unhinted: AR PL UMing, the Song face Linux usually has, carries no
// hinting of its own, so FreeType would run its auto-hinter, which first
// measures dozens of Han reference glyphs spread over the whole font file
// and so keeps megabytes of it resident for the two glyphs of 转换. UMing's
// small sizes come from its own bitmaps either way; large ones differ by a
// fraction of a pixel.
inline QFont interfaceFont(double points = layout::fontPoints)
{
    QStringList faces;
    for (std::u16string_view face : layout::fontFaces)
        faces << fromView(face);
    QFont font;
    font.setFamilies(faces);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
