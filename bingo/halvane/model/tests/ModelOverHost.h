#pragma once

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/common/tests/ModelOverHostBase.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/common/tests/PatternPackets.h"
#include "bingo/common/tests/ScriptedGameServer.h"
#include "bingo/common/tests/ServerScript.h"
#include "bingo/halvane/model/PatternBingoManager.h"
#include "bingo/halvane/server/Halvane.h"
#include "bingo/host/BingoGameServers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hmodeltest {

using namespace bingotest;
using RIZori::Halvane::PatternBingoManager;

// The real host on a free port and the Halvane model connected to it, serving either the scripted
// game server (answers the test gives) or the real Halvane server on a seeded source.
class ModelOverHost : public bingotest::ModelOverHostBase<PatternBingoManager> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        script = std::make_shared<Script>();
        BingoGameServers::Register(BingoProtocol::GameType::Halvane, [script = script](const GameServerParams& p) {
            return std::make_unique<ScriptedGameServer>(p, script, BingoProtocol::GameType::Halvane);
        });
        StartHost();
    }
    void TearDown() override {
        ModelOverHostBase::TearDown();
        Tormelis::Halvane::Halvane::UseSeededSource(std::nullopt);
        BingoGameServers::Unregister(BingoProtocol::GameType::Halvane);
    }
    // Opens the title on the scripted server; it answers the init command with `init`.
    void Open(int64_t credit, std::function<std::vector<MessageDictionary>(int32_t money)> init = nullptr) {
        script->Answer(BingoCommand::Init, [init](const MessageDictionary&, int32_t money) {
            if (init) return init(money);
            MessageDictionary d = Packet(udeServerPacketHeader::GP_InitFinish);
            d.Set(InitFinishReply::Money, Any(money));
            d.Set(InitFinishReply::Credit, Any(money));
            d.Set(InitFinishReply::Cards, Any(CardBlock()));
            return std::vector<MessageDictionary>{d};
        });
        Connect(BingoProtocol::GameType::Halvane, credit);
    }
    // Opens the title on the real Halvane server dealing from `seed`.
    void OpenReal(int64_t credit, uint64_t seed) {
        Tormelis::Halvane::Halvane::UseSeededSource(seed);
        Tormelis::Halvane::Halvane::Register();
        Connect(BingoProtocol::GameType::Halvane, credit);
    }
    // Plays the scripted answers of one play: the dealt balls and, when given, the battles.
    void AnswerPlay(std::function<MessageDictionary(int32_t money)> play) {
        script->Answer(BingoCommand::Play, [play](const MessageDictionary&, int32_t money) {
            return std::vector<MessageDictionary>{play(money)};
        });
    }

    std::shared_ptr<Script> script;
};

// Battles in a play answer: card ids, every level's win one card after another, a text per card.
inline MessageDictionary WithBattles(MessageDictionary d, const std::vector<int32_t>& ids,
                                     const std::vector<int32_t>& wins, const std::vector<std::string>& texts) {
    d.Set(PlayReply::HasBonusGame, Any(true));
    d.Set(PlayReply::BonusCardIds, Any(ids));
    d.Set(PlayReply::BonusWins, Any(wins));
    d.Set(PlayReply::BonusBalls, Any(texts));
    d.Set(PlayReply::BonusResults, Any(std::vector<int32_t>(ids.size(), 0)));
    return d;
}

}  // namespace hmodeltest
