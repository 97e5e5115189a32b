#pragma once

// A step's picture (stepPicture) drawn with GDI into a DIB section of its
// size, on white, and given as a packed device-independent bitmap (its
// header, then its rows bottom first, 24 bits a pixel) for the clipboard's
// CF_DIB: each item of the list in order, in the interface's face at each
// text's own size. Empty where the system gave no bitmap.

#include "words/walk/step_picture.h"

#include <string>

std::string stepPictureDib(const StepPicture &picture);
