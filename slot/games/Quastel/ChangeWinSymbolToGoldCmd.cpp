/*
 * Applies the door marks once the feature data is complete; Execute itself does nothing. The marks
 * are used twice: on the win cells, which are edited in place, and on a copy of the spin's screen,
 * which is then reduced to wilds and handed to luckyWinProxy. The spin's own screen stays
 * unchanged.
 */
#include "slot/games/Quastel/ChangeWinSymbolToGoldCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/flows/FeatureProxyEvent.h"

namespace Korvane::Slot::Quastel {

int32_t ChangeWinSymbolToGoldCmd::GetFormatOfLuckyWinWild(int32_t id) {
    const bool wild = id == SymbolID::C2 || (id >= SymbolID::GoldM1 && id <= SymbolID::GoldC2);
    return wild ? SymbolID::LuckyWinWild : id;
}

void ChangeWinSymbolToGoldCmd::ChangeSymbolToGold() {
    SpinProxy::Grid screen = spinProxy->screenSymbol;
    const std::vector<int32_t>& marks = featureProxy->mSymbolToWild();
    for (size_t i = 0; i < marks.size(); ++i) {
        const int32_t plain = static_cast<int32_t>(i) + SymbolID::M1;
        const int32_t gold = plain + SymbolID::GoldOffset;
        // Win cells turn gold for every mark but kPlain, while the copied screen below asks for
        // kGoldEarlier. Both leave the first reel alone.
        if (marks[i] != FeatureExtendInfoForFreeGameResult::kPlain && winProxy && winProxy->winParseData)
            for (WinInfo& win : winProxy->winParseData->winInfos)
                for (WinSymbolInfo& cell : win.winSymbolPos)
                    if (cell.positions.x != 0 && cell.id == plain) cell.id = gold;
        // A symbol turning gold in this spin still lands plain, so it is no wild yet.
        if (marks[i] == FeatureExtendInfoForFreeGameResult::kGoldEarlier)
            for (size_t reel = 1; reel < screen.size(); ++reel)
                for (int32_t& id : screen[reel])
                    if (id == plain) id = gold;
    }
    // Has to follow the loop above: an M1 on the second reel marked kGoldEarlier first becomes M1
    // + GoldOffset and only then reads as LuckyWinWild, while an M1 on the first reel stays M1.
    for (std::vector<int32_t>& column : screen)
        for (int32_t& id : column) id = GetFormatOfLuckyWinWild(id);
    if (luckyWinProxy) {
        luckyWinProxy->luckyWinScreenSymbol = screen;
        luckyWinProxy->SetLuckyWinScreenSymbol(screen);
    }
    // Reached without a luckyWinProxy too, so a missing one does not hold up the job.
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::ChangeWinSymbolToGoldCmd, "Korvane.Slot.Quastel.ChangeWinSymbolToGoldCmd") {
    using Korvane::Slot::Quastel::ChangeWinSymbolToGoldCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &ChangeWinSymbolToGoldCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &ChangeWinSymbolToGoldCmd::featureProxy, {{"inject"}})
        .Field("winProxy", &ChangeWinSymbolToGoldCmd::winProxy, {{"inject"}})
        .Field("luckyWinProxy", &ChangeWinSymbolToGoldCmd::luckyWinProxy, {{"inject"}})
        .Method("ChangeSymbolToGold", &ChangeWinSymbolToGoldCmd::ChangeSymbolToGold,
                {MessageListenerAttribute(Korvane::Slot::FeatureProxyEvent::ON_FEATURE_DATA_COMPLETE)});
}
