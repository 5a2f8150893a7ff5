/*
 * Holds the dialog's texts in two constant tables and picks one by language number.
 */
#include "app/device_update_texts.h"

#include "app/mirror_ui_language.h"

namespace {

constexpr DeviceUpdateTexts kChinese{
    .offline = "设备离线",
    .iapMode = "IAP 模式",
    .online = "设备在线",
    .removed = "无设备连接!",
    .exitButton = "退出",
    .updateButton = "升级",
    .closeWait = "等待操作停止后关闭: ",
};

constexpr DeviceUpdateTexts kEnglish{
    .offline = "Offline",
    .iapMode = "IAP Mode",
    .online = "Online",
    .removed = "Device Offline!",
    .exitButton = "Quit",
    .updateButton = "Update",
    .closeWait = "Closing when the operation stops: ",
};

}  // namespace

const char* const kDeviceUpdateCaption = "Device update V4.81";

// Both tables have static storage, so the dialog can keep the returned reference for its whole
// life.
const DeviceUpdateTexts& DeviceUpdateTextsFor(std::uint16_t language) {
    return language == kMirrorUiChinese ? kChinese : kEnglish;
}
