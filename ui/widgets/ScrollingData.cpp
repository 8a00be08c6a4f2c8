/*
 * Describes the win-tier record and its two enums to the engine's reflection, pairing names with
 * values and members. A static initializer then registers the record with the value converters, so
 * no explicit call is needed.
 */
#include "ui/widgets/ScrollingData.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_ENUM(WinScrollType, "WinScrollType",
            {{-1, "None"},
             {0, "Amazing"},
             {1, "BigWin"},
             {2, "MegaWin"},
             {3, "SuperWin"},
             {4, "KorvaneWin"},
             {5, "TripleBonus"},
             {6, "FlowerLottery"},
             {7, "Jackpot"},
             {8, "TripleDice"},
             {9, "TreasureChest"},
             {10, "HundredWin"},
             {11, "PokingLottery"},
             {12, "BlackjackJackpot"}});
ENGINE_ENUM(WinEmitterType, "WinEmitterType",
            {{-1, "None"}, {0, "Level_1"}, {1, "Level_2"}, {2, "Level_3"}, {3, "Level_4"}});

ENGINE_TYPE(ScrollingData, "ScrollingData") {
    type.Field("multiple", &ScrollingData::multiple)
        .Field("winScrollType", &ScrollingData::winScrollType)
        .Field("winEmitterType", &ScrollingData::winEmitterType)
        .Field("saveToHonorWall", &ScrollingData::saveToHonorWall);
}

namespace {

// Exists for its side effect: the lambda runs during static initialization and returns true only
// so that there is a value to store. The attribute stops the warning about an unread constant.
[[maybe_unused]] const bool kRecords = [] {
    engine::ValueConverters::RegisterRecord<ScrollingData>();
    return true;
}();

}  // namespace
