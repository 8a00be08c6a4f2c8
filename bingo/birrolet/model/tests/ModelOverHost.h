/*
 * Test fixture that runs the pattern-bingo model against a host whose game server answers from a
 * script. SetUp registers the scripted server and then starts the host; a test next scripts its
 * answers, calls Open to connect, and posts requests whose effects it reads from the model, the
 * host and the script. The script is shared between the fixture and the server, so answers can be
 * changed while a round is running.
 */
#pragma once

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/birrolet/model/PatternBingoManager.h"
#include "bingo/common/tests/ModelOverHostBase.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/common/tests/PatternPackets.h"
#include "bingo/common/tests/ScriptedGameServer.h"
#include "bingo/common/tests/ServerScript.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bmodeltest {

// The packets of every pattern-bingo title's answers.
using namespace bingotest;

using bingotest::Recorder;
using bingotest::Script;
using RIZori::Birrolet::PatternBingoManager;

// The real host on a free port serving the scripted Birrolet server, and the model connected to it.
class ModelOverHost : public bingotest::ModelOverHostBase<PatternBingoManager> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        script = std::make_shared<Script>();
        // The factory keeps its own shared reference to the script, so it stays valid for as long
        // as the registration holds it.
        BingoGameServers::Register(BingoProtocol::GameType::Birrolet, [script = script](const GameServerParams& p) {
            return std::make_unique<bingotest::ScriptedGameServer>(p, script, BingoProtocol::GameType::Birrolet);
        });
        StartHost();
    }
    void TearDown() override {
        // The registration is removed after the base has torn down, and the next test registers a
        // factory with its own script.
        ModelOverHostBase::TearDown();
        BingoGameServers::Unregister(BingoProtocol::GameType::Birrolet);
    }
    // Opens the title with the given credit; the server answers the init command with `init`.
    void Open(int64_t credit, std::function<std::vector<MessageDictionary>(int32_t money)> init = nullptr) {
        // The answer must be in place before Connect, because connecting is what brings the init
        // command.
        script->Answer(BingoCommand::Init, [init](const MessageDictionary&, int32_t money) {
            if (init) return init(money);
            MessageDictionary d = Packet(udeServerPacketHeader::GP_InitFinish);
            d.Set(InitFinishReply::Money, Any(money));
            d.Set(InitFinishReply::Credit, Any(money));
            d.Set(InitFinishReply::Cards, Any(CardBlock()));
            d.Set(InitFinishReply::CardNumbers, Any(int32_t{60}));
            return std::vector<MessageDictionary>{d};
        });
        Connect(BingoProtocol::GameType::Birrolet, credit);
    }

    std::shared_ptr<Script> script;
};

}  // namespace bmodeltest
