/*
 * Owns the single needle picture and the folder it is read from; a pointer handed out holds until
 * the next read or reset.
 */
#include "screens/drell/needle_picture.h"

#include <memory>
#include <utility>

namespace {

std::string g_ImageFolder;
std::unique_ptr<BMP_IMAGE> g_NeedlePicture;

}  // namespace

void SetDrellImageFolder(std::string folder) { g_ImageFolder = std::move(folder); }

const BMP_IMAGE* DrellReadNeedlePicture() {
    // Dropped first, so with no folder set an earlier picture does not linger.
    g_NeedlePicture.reset();
    if (g_ImageFolder.empty()) return nullptr;
    const std::string path = g_ImageFolder + "/" + kDrellNeedlePictureFile;
    g_NeedlePicture = ReadBmpImage(path.c_str());
    return g_NeedlePicture.get();
}

const BMP_IMAGE* DrellNeedlePicture() { return g_NeedlePicture.get(); }

void DrellResetNeedlePicture() {
    g_NeedlePicture.reset();
    g_ImageFolder.clear();
}
