#pragma once

// A step's picture (stepPicture) drawn into an image of its size, on white,
// for the clipboard: each item of the list in order, in the given font's
// family at each text's own size.

#include "words/walk/step_picture.h"

#include <QFont>
#include <QImage>

QImage stepPictureImage(const StepPicture &picture, const QFont &font);
