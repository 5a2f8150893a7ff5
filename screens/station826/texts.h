#pragma once

#include <cstddef>
#include <cstdint>

// The soldering station's texts (generated into g_Station826Texts from texts.txt): text k in
// English and Chinese at entries 2k and 2k + 1.
namespace station826 {

constexpr std::size_t kSetupItemCount = 16;

enum class Text : std::uint8_t {
    kItemName,  // kSetupItemCount names, one an item
    kItemHelp = kItemName + kSetupItemCount,  // and their help lines, empty for some
    kLanguageOption = kItemHelp + kSetupItemCount,  // the other language's name
    kHeatSpeed,  // three speeds
    kOff = kHeatSpeed + 3,
    kOn,
    kGuiName,  // six GUIs
    kSetupTitle = kGuiName + 6,
    kItem,
    kQuit,
    kModify,
    kSeconds,
    kMenuCaption,
    kTurnOffCaption,
    kTitle,
    kStateName,  // eight iron states
    kIronStatus = kStateName + 8,
    kBanner,
    kCount
};

constexpr std::size_t kIronStateCount = 8;

// GBK text k, or the k-th of a run of texts, in the current language.
const char* TextOf(Text text, std::size_t offset = 0);

}  // namespace station826
