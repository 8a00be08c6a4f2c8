/*
 * Declares the downloaded service setting and the per-environment address records nested in it,
 * which come first because an optional member needs a complete type.
 */
#pragma once

#include "net/DataStruct/ServerCommonData.h"

namespace Pellarine::Lobby::DataStruct {

// Addresses per server environment.
struct ServerPath {
    std::optional<std::string> pro, dev, qa, submit;
};
LOBBY_RECORD_DECL(ServerPath)

struct Storagepath {
    std::optional<std::string> pro, dev, qa, submit;
};
LOBBY_RECORD_DECL(Storagepath)

struct SlotGamePath {
    std::optional<std::string> pro, dev, qa, submit;
};
LOBBY_RECORD_DECL(SlotGamePath)

// The downloaded service setting.
struct ServiceSetting {
    std::optional<std::string> clearcache;
    int32_t fbrewards = 0;
    // Both the group and each address inside it are optional, so reading one takes two checks.
    std::optional<ServerPath> serverpath;
    std::optional<Storagepath> storagepath;
    std::optional<SlotGamePath> slotgamepath;
    std::optional<std::string> bingogamebundlepath;
    // A text of its own, separate from the `submit` address inside each path record.
    std::optional<std::string> submit;
    bool isoldversion = false;
    std::optional<std::string> apppath;
};
LOBBY_RECORD_DECL(ServiceSetting)

}  // namespace Pellarine::Lobby::DataStruct
