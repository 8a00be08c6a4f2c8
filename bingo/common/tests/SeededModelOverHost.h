#pragma once

#include "bingo/common/tests/ModelOverHostBase.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/host/BingoGameServers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace bingotest {

// A title's model over the real host with the title's own game server (Server, of the host's game
// kType) dealing from a seed.
template <class Manager, class Server, BingoProtocol::GameType kType>
class SeededModelOverHost : public ModelOverHostBase<Manager> {
protected:
    void SetUp() override {
        enginetest::EngineFixture::SetUp();
        this->StartHost();
    }
    void TearDown() override {
        ModelOverHostBase<Manager>::TearDown();
        BingoDummyServer::SetRecoverRecordFile({});
        Server::UseSeededSource(std::nullopt);
        BingoGameServers::Unregister(kType);
    }
    void OpenReal(int64_t credit, uint64_t seed) {
        Server::UseSeededSource(seed);
        Server::Register();
        this->Connect(kType, credit);
    }
    // The app started again: the model and the host go, a new host reads the round's record.
    void Restart(int64_t credit) {
        this->model->Free();
        this->host->DisConnect();
        engine::Object::DestroyImmediate(this->host->gameObject());
        this->StartHost();
        this->Connect(kType, credit);
    }
    // A round dealt on the cards in play; the model's own scoring of the thirty balls is the win
    // the server reports. `notes` records 20028 and is cleared first.
    void Deal(Recorder& notes) {
        notes.seen.clear();
        this->PostRequest(10016);
        this->PostRequest(10018);
        ASSERT_TRUE(this->FramesUntil([&] { return notes.Saw(20028); }));
        ASSERT_EQ(this->model->vec_iNormalBall().size(), 30u);
        EXPECT_EQ(this->model->QuerySumEachBallCardWon(29), this->model->iAllCardWon());
    }
    // The round ended and its win taken. `notes` records 20017 and 20026.
    void EndAndTakeWin(const Recorder& notes) {
        this->PostRequest(10017);
        ASSERT_TRUE(this->FramesUntil([&] { return notes.Saw(20026); }));
        if (this->model->bHasBeenTakeWin()) return;
        this->model->TakeWin();
        ASSERT_TRUE(this->FramesUntil([&] { return notes.Saw(20017); }));
    }
    // After the deal: every extra ball offered bought up to the `limit`th, a wild one placed where
    // the model proposes; `extras` and `wilds` count them. `notes` records 20006, 20009 and 20012.
    void BuyOfferedExtraBalls(const Recorder& notes, int32_t limit, int32_t& extras, int32_t& wilds) {
        auto& model = *this->model;
        this->PostRequest(10002);
        while (model.bCanPlayExtraBall() && model.iCurrentExtraBallIdx() < limit) {
            const int32_t bought = notes.Count(20006) + notes.Count(20012) + notes.Count(20009);
            this->PostRequest(10008, 30 + model.iCurrentExtraBallIdx());
            ASSERT_TRUE(this->FramesUntil(
                [&] { return notes.Count(20006) + notes.Count(20012) + notes.Count(20009) > bought; }));
            ++extras;
            if (model.bTriggerWildBall()) {
                ++wilds;
                this->PostRequest(10010, std::to_string(std::max(model.iWildBestPossibleCardID(), 0)) + "_" +
                                             std::to_string(model.iPossibleCandidate()));
                ASSERT_TRUE(this->FramesUntil([&] { return !model.bTriggerWildBall(); }));
            }
        }
        EXPECT_LE(model.iCurrentExtraBallIdx(), limit);
    }
};

}  // namespace bingotest
