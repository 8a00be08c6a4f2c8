#pragma once

#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoProtocol.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/host/tests/HostTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace bingotest {

// A game server over the real host on loop-back, driven from a client connection outside it:
// commands sent and their answers awaited frame by frame on the manual clock.
class ServerOverHost : public hosttest::HostFixture {
public:
    static constexpr int32_t kRefused = RefusedReply::Kind;
    static constexpr int32_t kInsufficient = 13;

protected:
    // Opens the title and logs in: the table comes as an init (18) or a restored round (0).
    void OpenTitle(hosttest::GameType type, int64_t credit) {
        host->SetGame(
            type, 1, credit, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        model = std::make_unique<hosttest::TitleModel>(port);
        ASSERT_TRUE(model->bIsServerInital());
        ASSERT_TRUE(FramesUntil([&] { return model->Last(18) != nullptr || model->Last(0) != nullptr; }));
    }
    // A new host on the same record, as when the program starts again; nothing is open yet.
    void Restart() {
        model.reset();
        host->DisConnect();
        engine::Object::DestroyImmediate(host->gameObject());
        host = BingoDummyServer::instance();
        port = BingoDummyServer::BoundPort();
    }
    // Sends the command and waits for its answer: the first packet after it of one of `kinds`
    // (a refusal and a short credit always count). Null when none came.
    const MessageDictionary* Ask(int32_t command, std::initializer_list<std::pair<uint8_t, engine::Any>> args,
                                 std::set<int32_t> kinds) {
        kinds.insert(kRefused);
        kinds.insert(kInsufficient);
        const size_t from = model->handled.size();
        model->Command(command, args);
        return Await(from, kinds);
    }
    // The first packet handled from `from` on of one of `kinds`; null when none came.
    const MessageDictionary* Await(size_t from, const std::set<int32_t>& kinds) {
        const MessageDictionary* found = nullptr;
        FramesUntil([&] {
            for (size_t i = from; i < model->handled.size(); ++i)
                if (kinds.count(KindOf(&model->handled[i].packet))) {
                    found = &model->handled[i].packet;
                    return true;
                }
            return false;
        });
        return found;
    }
    // Ends the game and awaits the change of cards, which must come after the game's end; null
    // when none came.
    const MessageDictionary* EndGameForNewCards() {
        using H = BingoProtocol::udeServerPacketHeader;
        constexpr int32_t kGameEnd = BingoProtocol::PacketKind(H::GP_GameEnd);
        constexpr int32_t kChangeCard = BingoProtocol::PacketKind(H::GP_ChangeCard);
        const size_t from = model->handled.size();
        EXPECT_EQ(KindOf(Ask(BingoCommand::GameEnd, {}, {kGameEnd})), kGameEnd);
        const MessageDictionary* change = Await(from, {kChangeCard});
        EXPECT_EQ(KindOf(change), kChangeCard) << "no change of cards came";
        if (change) {
            EXPECT_EQ(KindOf(&model->handled[from].packet), kGameEnd) << "the cards came before the game's end";
        }
        return change;
    }
    static int32_t KindOf(const MessageDictionary* d) {
        return d ? PacketReader::Int32(*d, PacketKey::Kind).value_or(-1) : -1;
    }
};

}  // namespace bingotest
