#include "slot/framework/link/LinkRespinGameResult.h"

#include <exception>

namespace Korvane::Slot {

std::optional<LinkRespinGameResult> LinkRespinGameResult::Read(const lobbyrecord::Json& extendInfo) {
    try {
        if (extendInfo.is_string())
            return lobbyrecord::Json::parse(extendInfo.get<std::string>()).get<LinkRespinGameResult>();
        if (!extendInfo.is_object()) return std::nullopt;
        return extendInfo.get<LinkRespinGameResult>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Korvane::Slot
