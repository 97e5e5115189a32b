#pragma once

// A step's picture (stepPicture) drawn with GDI into a DIB section of its
// size, on white: each item of the list in order, in the interface's face
// at each text's own size. Given for the clipboard both as a packed
// device-independent bitmap (its header, then its rows bottom first, 24
// bits a pixel), CF_DIB, which every program pastes, and as a PNG file,
// which office programs prefer where it is there.

#include "words/walk/step_picture.h"

#include <string>

struct StepPictureBitmaps {
    std::string dib; // empty where the system gave no bitmap
    std::string png; // empty where WIC could not encode it
};

StepPictureBitmaps stepPictureBitmaps(const StepPicture &picture);
