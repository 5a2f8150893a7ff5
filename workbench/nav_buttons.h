#pragma once

#include <array>
#include <cstdint>

// The workbench's column of buttons: ten select the pages 0..9, the last ends the window.
struct NAV_BUTTON {
    std::uint32_t controlId;
    std::uint32_t iconId;
    const char* english;
    const char* chinese;
};

inline constexpr std::array<NAV_BUTTON, 11> kNavButtons{{
    {1002, 143, "!Welcome!", "欢迎使用"},
    {1004, 149, "QuivasGun", "四通道焊台"},
    {1003, 145, "TelvorCable", "袖珍电源"},
    {1005, 148, "Drell", "Drell"},
    {1006, 145, "PyrrinGun", "热风焊枪"},
    {1008, 145, "BRANN_POWER", "多路电源箱"},
    {1009, 145, "Battery", "Battery"},
    {1010, 145, "BQN5214", "BQN5214"},
    {1011, 145, "Ossel", "Ossel"},
    {1012, 145, "LCD6240", "LCD6240"},
    {1, 146, "Exit APP", "退出应用"},
}};
inline constexpr std::size_t kExitButtonRow = 10;

// The page list: dialog id and caption of page 0..9.
struct PAGE_ENTRY_INFO {
    std::uint32_t dialogId;
    const char* caption;
};
inline constexpr std::array<PAGE_ENTRY_INFO, 10> kPageEntries{{
    {130, "Welcome"}, {154, "Kalder"}, {155, "KalderCable"}, {226, "Drell"}, {153, "Pyrrin"},
    {189, "BRANN"}, {227, "Battery"}, {216, "BQN5214D"}, {192, "Ossel"}, {215, "LCD6240"},
}};

// The smallest workbench on a screen `screenWidth` pixels wide. On a narrower screen it is tall
// enough for the column (its last page button ends at y 550) and Exit (48 px) below it; a page
// larger than the page area scrolls there.
struct MinimumSize {
    int width;
    int height;
};
constexpr MinimumSize WorkbenchMinimumSize(int screenWidth) {
    return screenWidth >= 1920 ? MinimumSize{1280, 700} : MinimumSize{1080, 600};
}
