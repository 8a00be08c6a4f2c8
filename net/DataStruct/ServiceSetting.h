#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

// Addresses per server environment.
struct ServerPath {
    std::optional<std::string> pro, dev, qa, submit;
};
LOBBY_RECORD(ServerPath, pro, dev, qa, submit)

struct Storagepath {
    std::optional<std::string> pro, dev, qa, submit;
};
LOBBY_RECORD(Storagepath, pro, dev, qa, submit)

struct SlotGamePath {
    std::optional<std::string> pro, dev, qa, submit;
};
LOBBY_RECORD(SlotGamePath, pro, dev, qa, submit)

// The downloaded service setting.
struct ServiceSetting {
    std::optional<std::string> clearcache;
    int32_t fbrewards = 0;
    std::optional<ServerPath> serverpath;
    std::optional<Storagepath> storagepath;
    std::optional<SlotGamePath> slotgamepath;
    std::optional<std::string> bingogamebundlepath;
    std::optional<std::string> submit;
    bool isoldversion = false;
    std::optional<std::string> apppath;
};
LOBBY_RECORD(ServiceSetting, clearcache, fbrewards, serverpath, storagepath, slotgamepath, bingogamebundlepath, submit,
             isoldversion, apppath)

}  // namespace Pellarine::Lobby::DataStruct
