#include "app/bridge/TreasureDropData.h"

#include "net/DataStruct/RecordMapping.h"

// The drop's parts are read here only: their mappings stay in this file.
LOBBY_RECORD_SPEC(static, SvItemEffect, round, multiple, scatter, betLevel, qorGameId, itemType, UpCharge)
LOBBY_RECORD_SPEC(static, ItemInfo, itemId, itemName, itemContent, itemSettings, itemEffect, memberOwn, changeNum,
                  itemRare, starLevel, hallId, bet_min, bet_max, name_text_id, explanation_text_id, totalBet)
LOBBY_RECORD_SPEC(static, ChipInfo, chipId, typeId, name, content, qorGameId, memberOwn, changeNum, sellValue, UpCharge,
                  icon_name)
LOBBY_RECORD(TreasureDropData, items, collections)
