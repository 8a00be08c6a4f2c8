#pragma once

// Every request and reply record of the lobby web service.
#include "net/DataStruct/AchievementService.h"
#include "net/DataStruct/BingoService.h"
#include "net/DataStruct/FriendService.h"
#include "net/DataStruct/GameSettingService.h"
#include "net/DataStruct/LoginService.h"
#include "net/DataStruct/MailService.h"
#include "net/DataStruct/QuestService.h"
#include "net/DataStruct/RankService.h"
#include "net/DataStruct/RewardService.h"
#include "net/DataStruct/ServerCommonData.h"
#include "net/DataStruct/ServiceSetting.h"
#include "net/DataStruct/ShopService.h"
