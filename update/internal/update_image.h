#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "link/code_rom.h"

class BoxUpdateHost;
class KestrinBox;

// Puts the image for the box information read last into the box: the developer file in
// `folder` when the box's device id is one of `developerIds` and its file is there, else the
// box's built-in image. The built-in loader's own word goes to the host's notice.
ImageLoad LoadUpdateImage(KestrinBox& box, std::span<const std::uint16_t> developerIds, const std::string& folder,
                          BoxUpdateHost& host);
