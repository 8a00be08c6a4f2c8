/*
 * Stores the raw text before parsing it, so text that fails to parse is still kept; empty text
 * leaves unlockSetting unchanged.
 */
#include "app/bridge/HallInfo.h"

void HallInfo::Setsetting(std::string value) {
    _setting = std::move(value);
    if (!_setting.empty()) lobbyrecord::FromText(_setting, unlockSetting);
}
