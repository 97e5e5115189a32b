/*
 * Picks the embedded pixels that suit the screen's density and wraps them in an image that shares
 * their memory.
 */
#include "window/qt/background.h"

#include "words/layout.h"

#include <QResource>

QImage backgroundPicture(qreal screenRatio)
{
    const int scale = screenRatio > 1.0 ? 2 : 1;
    const QResource pixels(scale == 2 ? QStringLiteral(":/background@2x.bgra") : QStringLiteral(":/background.bgra"));
    const int width = layout::backgroundWidth * scale;
    const int height = layout::backgroundHeight * scale;
    // The image reads the bytes directly, so they must be uncompressed and exactly four per pixel;
    // a missing resource fails the size test too.
    if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != qint64(width) * height * 4)
        return {};
    // Read-only over the program's own memory: never copied, never freed.
    return QImage(pixels.data(), width, height, width * 4, QImage::Format_RGB32);
}
