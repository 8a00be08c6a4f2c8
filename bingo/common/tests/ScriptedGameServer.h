/*
 * Stands in for a title's game server in tests and splits each staked command into two steps. A
 * play or extra-ball request is stored and turned into a money event, and its scripted packets go
 * out only when CheckMoneyOver brings a balance that is not negative. Other commands are answered
 * at once, with a win credit raised first for TakeWin and GameEnd. The Script is shared with the
 * test, which sets the replies there and reads back the requests.
 */
#pragma once

#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoProtocol.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/tests/ServerScript.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/TormelisGameBase.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace bingotest {

// A title's game server's side of the wire as a script: it keeps the money handshake with the
// host as a title's server does (plays and extra balls are staked, wins credited) and answers
// each command with the packets the test gives.
class ScriptedGameServer : public Tormelis::TormelisGameBase {
public:
    ScriptedGameServer(const GameServerParams& params, std::shared_ptr<Script> script, BingoProtocol::GameType type)
        : script_(std::move(script)) {
        m_lEGMID = params.machineId;
        m_iGameType = static_cast<int32_t>(type);
        m_ary_fDenomSet.assign(7, 1.0f);
    }

    void InitCreditFromDB(int64_t r_iMoney) override { UpdateCredit(r_iMoney); }

    void ReceiveData(const MessageDictionary& request) override EXCLUDES(mutex_) {
        script_->Record(request);
        const int32_t command = PacketReader::Int32(request, PacketKey::Command).value_or(-1);
        if (command == BingoCommand::Play || command == BingoCommand::BuyExtraBall) {
            {
                // The lock covers just the copy and is gone before Raise, so a CheckMoneyOver
                // called from inside Raise can take mutex_ again.
                engine::MutexLock lock(mutex_);
                pending_ = request;
            }
            const bool play = command == BingoCommand::Play;
            // A bet of 5 on 4 cards stakes 20; a missing field counts as 0, which makes the stake
            // 0.
            const auto stake =
                play ? static_cast<uint32_t>(PacketReader::Integer(request, PlayRequest::Bet).value_or(0) *
                                             PacketReader::Integer(request, PlayRequest::Cards).value_or(0))
                     : script_->ExtraBallStake();
            MessageDictionary money;
            money.Set(MoneyEventKey::Code, engine::Any(play ? MoneyEvent::Bet : MoneyEvent::ExtraBall));
            money.Set(MoneyEventKey::Amount, engine::Any(stake));
            money.Set(PacketKey::GameType, engine::Any(m_iGameType));
            Raise(std::move(money));
            return;
        }
        if (command == BingoCommand::TakeWin || command == BingoCommand::GameEnd) {
            MessageDictionary money;
            money.Set(MoneyEventKey::Code, engine::Any(MoneyEvent::TakeWin));
            // Reading the win also empties it, so a TakeWin followed by a GameEnd credits it once
            // and the second event carries 0.
            money.Set(MoneyEventKey::Amount, engine::Any(script_->TakeWin()));
            Raise(std::move(money));
        }
        Answer(command, request);
    }

    void CheckMoneyOver(int64_t r_iMoney, int32_t, const MessageDictionary& event) override EXCLUDES(mutex_) {
        // A negative balance is the refusal: the credit stays as it was and the scripted reply is
        // not run.
        if (r_iMoney < 0) {
            MessageDictionary refused;
            refused.Set(
                PacketKey::Kind,
                engine::Any(BingoProtocol::PacketKind(BingoProtocol::udeServerPacketHeader::GP_Insufficient_credit)));
            Raise(std::move(refused));
            return;
        }
        UpdateCredit(r_iMoney);
        MessageDictionary request;
        {
            engine::MutexLock lock(mutex_);
            // There is one slot, so a second staked command sent before the verdict on the first
            // would be the one answered here.
            request = pending_;
        }
        (void)event;
        Answer(PacketReader::Int32(request, PacketKey::Command).value_or(-1), request);
    }

private:
    void Answer(int32_t command, const MessageDictionary& request) {
        // The reply is a copy and runs outside the script's lock, so it may call the script
        // itself. A command with no reply set sends nothing.
        const auto reply = script_->ReplyTo(command);
        if (!reply) return;
        for (MessageDictionary& packet : (*reply)(request, static_cast<int32_t>(Money()))) Raise(std::move(packet));
    }

    std::shared_ptr<Script> script_;
    MessageDictionary pending_ GUARDED_BY(mutex_);
};

}  // namespace bingotest
