/*
 * Picks the status text by state and language; only the online text carries the description,
 * joined on with no separator.
 */
#include "workbench/link_status.h"

std::string LinkStatusText(LinkStatus status, bool chinese, const std::string& description) {
    switch (status) {
        case LinkStatus::kOffline: return chinese ? "设备离线" : "Offline";
        case LinkStatus::kOnline: return (chinese ? "设备在线" : "Online") + description;
        case LinkStatus::kIapMode: return chinese ? "IAP 模式" : "IAP Mode";
        case LinkStatus::kDeviceOffline: return chinese ? "无设备连接!" : "Device Offline!";
    }
    return {};
}
