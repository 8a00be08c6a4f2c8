/*
 * Fills in fixed reply values by packet kind, directly in the event's own dictionary, so whoever
 * handles the event next sees them. The recover and init-finish replies carry nearly the same
 * machine settings under their own keys; the two win-related replies carry only a credit-limit
 * flag.
 */
#include "bingo/host/ProcessPacket.h"

#include "bingo/base/BingoProtocol.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"

#include <vector>

namespace DummyCore {

using BingoProtocol::PacketKind;
using BingoProtocol::udeServerPacketHeader;

const std::vector<bool>& ProcessPacket::offeredDenominations() {
    // Built once and shared by all callers. Only the fourth switch is on, the denomination 1,
    // which must agree with kMinDenomination: 100 hundredths.
    static const std::vector<bool> offered{false, false, false, true, false, false, false};
    return offered;
}

void ProcessPacket::ProcessData(Tormelis::SendDataEventArgs& e) {
    MessageDictionary& d = e.dic_Paramater();
    auto kind = PacketReader::Integer(d, PacketKey::Kind);
    // A packet without a readable kind passes through unchanged.
    if (!kind) return;
    switch (*kind) {
        case PacketKind(udeServerPacketHeader::GP_Recover):
            // Each value is boxed with an explicit type, since an Any holds its exact type:
            // int32_t here, but uint32_t for MinDenom and a vector of bool for DenomSwitches.
            d.Set(RecoverReply::ShiftState, engine::Any(int32_t{1}));
            d.Set(RecoverReply::ServerError, engine::Any(false));
            d.Set(RecoverReply::ErrorData, engine::Any(int32_t{-1}));
            d.Set(RecoverReply::MaxBet, engine::Any(int32_t{5}));
            d.Set(RecoverReply::GageTableQualify, engine::Any(int32_t{60}));
            d.Set(RecoverReply::DenomSwitches, engine::Any(offeredDenominations()));
            d.Set(RecoverReply::MinDenom, engine::Any(kMinDenomination));
            break;
        case PacketKind(udeServerPacketHeader::GP_GameEnd):
            d.Set(GameEndReply::CreditLimitReached, engine::Any(false));
            break;
        case PacketKind(udeServerPacketHeader::GP_InitFinish):
            // The same settings as for GP_Recover, so a change to one usually belongs in both;
            // ResetGameSeqNo and UseZorbaneJackpot are set only here.
            d.Set(InitFinishReply::ShiftState, engine::Any(int32_t{1}));
            d.Set(InitFinishReply::ServerError, engine::Any(false));
            d.Set(InitFinishReply::ErrorData, engine::Any(int32_t{-1}));
            d.Set(InitFinishReply::MaxBet, engine::Any(int32_t{5}));
            d.Set(InitFinishReply::GageTableQualify, engine::Any(int32_t{60}));
            d.Set(InitFinishReply::ResetGameSeqNo, engine::Any(int32_t{1}));
            d.Set(InitFinishReply::DenomSwitches, engine::Any(offeredDenominations()));
            d.Set(InitFinishReply::MinDenom, engine::Any(kMinDenomination));
            d.Set(InitFinishReply::UseZorbaneJackpot, engine::Any(false));
            break;
        case PacketKind(udeServerPacketHeader::GP_TakeWinOver):
            d.Set(TakeWinOverReply::CreditLimitReached, engine::Any(false));
            break;
        default: break;
    }
}

}  // namespace DummyCore
