#pragma once

#include <string>

#include "gfx/bmp_image.h"

// The NeedleMeter's needle picture "needle.bmp", read from the developer image folder the
// host hands in. Screen thread only, but the folder is set before the program runs.
inline constexpr const char* kDrellNeedlePictureFile = "needle.bmp";

// Empty (the default): the picture is not read.
void SetDrellImageFolder(std::string folder);

// Releases the picture read before and reads it again; null when there is no folder or the
// file is missing or not a BMP the reader takes.
const BMP_IMAGE* DrellReadNeedlePicture();
const BMP_IMAGE* DrellNeedlePicture();

// The picture released and the folder forgotten.
void DrellResetNeedlePicture();
