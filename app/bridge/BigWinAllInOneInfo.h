#pragma once

#include "app/bridge/BigWinPushsInfo.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <string>

struct BigWinChatMsgInfo {
    std::string message;
};
LOBBY_RECORD_DECL(BigWinChatMsgInfo)

struct BigWinMarqueeInfo {
    std::string marqueeMessage;
};
LOBBY_RECORD_DECL(BigWinMarqueeInfo)

// One big win announced at once as a marquee, a chat message and a push; `bigWinActiveType` says
// which of the three are in force.
struct BigWinAllInOneInfo {
    enum class ActiveType : int32_t { Marquee = 1, ChatMsg = 2, Pushs = 4, All = 7 };

    BigWinMarqueeInfo marqueeInfo;
    BigWinChatMsgInfo chatMsgInfo;
    BigWinPushsInfo pushsInfo;
    int32_t bigWinActiveType = 0;
    std::string sourceQorGameId;
    std::string productQorGameId;

    bool IsActive(ActiveType type) const { return (bigWinActiveType & static_cast<int32_t>(type)) != 0; }
};
LOBBY_RECORD_DECL(BigWinAllInOneInfo)
