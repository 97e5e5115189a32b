#pragma once

// The background picture, stored in the program as the bare pixels of a
// 32-bit image, decoded when it was built: shown in place, with nothing
// read, unpacked or decoded first. On a high-density screen it is the
// picture drawn at twice the size, which keeps it sharp while it covers the
// same logical pixels.

#include <QImage>

// The picture for a screen of that density, or a null image if the program
// lacks it.
QImage backgroundPicture(qreal screenRatio);
