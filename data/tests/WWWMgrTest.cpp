#include "data/assets/WWWMgr.h"
#include "data/tests/DownloadTestSupport.h"
#include "engine/loop/Time.h"
#include "net/transport/NetConnectErrorEvent.h"

using namespace engine;
using datatest::HttpFixture;

namespace {

class WWWMgrTest : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        WWWMgr::Init();
        WWWMgr::onResourceFail =
            [this](std::shared_ptr<::Engine::Net::NetBaseControl::NetFailResult> result) -> Coroutine {
            ++prompts_;
            co_yield WaitForSecondsRealtime(5);  // the player reads the prompt
            result->IsResend = resend_;
        };
    }
    void TearDown() override {
        WWWMgr::Init();
        WWWMgr::onResourceFail = nullptr;
        HttpFixture::TearDown();
    }
    // A holder that steps the record once a frame until it ends.
    std::shared_ptr<IWWW> Hold(const std::string& path, int32_t version) {
        std::shared_ptr<IWWW> record = WWWMgr::LoadFromUrl(server_.base() + path, version);
        CoroutineV2::StartCoroutine(std::static_pointer_cast<IEnumerator>(record));
        return record;
    }
    int prompts_ = 0;
    bool resend_ = false;
};

TEST_F(WWWMgrTest, AStalledTransferRestartsOnRealTimeAndTheUserCanResendIt) {
    server_.Put("slow.bin", "finally");
    server_.Hold("slow.bin");
    Time::SetTimeScale(0);  // the stall test runs on real time
    resend_ = true;
    std::shared_ptr<IWWW> record = Hold("slow.bin", 5);
    // Four transfers of ten stalled seconds each, then the prompt.
    ASSERT_TRUE(RunUntil([&] { return prompts_ == 1; }, 4 * 41 + 10));
    EXPECT_FALSE(record->isDone());
    EXPECT_GE(Time::realtimeSinceStartup(), 40.0f);
    EXPECT_EQ(server_.Hits("slow.bin"), 4);
    server_.Release();
    ASSERT_TRUE(RunUntil([&] { return record->isDone(); }));
    EXPECT_FALSE(record->error());
    EXPECT_EQ(record->text(), "finally");
    EXPECT_EQ(server_.Hits("slow.bin"), 5);
    EXPECT_EQ(prompts_, 1);
    EXPECT_EQ(server_.Queries().back(), "/slow.bin?v=5");
}

TEST_F(WWWMgrTest, EightRunTwoWaitAndDeclinedRecordsFailAndFreeTheirSlots) {
    int connectErrors = 0;
    ::Engine::Net::NetConnectErrorEvent::AddCallback(
        [&](const ::Engine::Net::NetConnectErrorEvent&) { ++connectErrors; });
    std::vector<std::shared_ptr<IWWW>> records;
    for (int i = 0; i < 10; ++i) records.push_back(WWWMgr::LoadFromUrl(server_.base() + "gone" + std::to_string(i), 1));
    EXPECT_EQ(WWWMgr::runningCount(), 8u);
    EXPECT_EQ(WWWMgr::waitingCount(), 2u);
    // Asking again shares the record.
    EXPECT_EQ(WWWMgr::LoadFromUrl(server_.base() + "gone0", 1), records[0]);
    records[0]->Dispose();
    EXPECT_FALSE(records[0]->isDone());

    for (auto& record : records) CoroutineV2::StartCoroutine(std::static_pointer_cast<IEnumerator>(record));
    ASSERT_TRUE(RunUntil([&] {
        return std::all_of(records.begin(), records.end(), [](const auto& record) { return record->isDone(); });
    }));
    for (const auto& record : records) {
        ASSERT_TRUE(record->error());
        EXPECT_NE(*record->error(), "");
    }
    EXPECT_EQ(server_.Hits("gone9"), 4);  // the first transfer and three restarts
    EXPECT_EQ(prompts_, 2);               // one for the first eight, one for the two that waited
    EXPECT_EQ(connectErrors, 2);
    EXPECT_EQ(WWWMgr::runningCount(), 0u);
    EXPECT_EQ(WWWMgr::waitingCount(), 0u);
    ::Engine::Net::NetConnectErrorEvent::RemoveAllCallbacks();
}

TEST_F(WWWMgrTest, UnversionedFilesAskWithTheSecondsSince2016AndDisposedRecordsSaySo) {
    server_.Put("list.txt", "a");
    std::shared_ptr<IWWW> record = Hold("list.txt", -1);
    ASSERT_TRUE(RunUntil([&] { return record->isDone(); }));
    const std::string query = server_.Queries().at(0);
    ASSERT_EQ(query.rfind("/list.txt?v=", 0), 0u);
    EXPECT_GT(std::stoll(query.substr(12)), 300000000LL);  // more than nine years of seconds
    record->Dispose();
    EXPECT_EQ(record->error(), "物件已呼叫Dispose()銷燬");
    EXPECT_EQ(record->text(), "");
    EXPECT_EQ(WWWMgr::runningCount(), 0u);
}

// A finished download reads as a texture when its body is an image and as a clip when it is clip
// metadata; any other body, or a disposed record, gives neither.
TEST_F(WWWMgrTest, ADownloadReadsAsATextureOrAClipOrAsNeither) {
    server_.Put("picture.png", datatest::kPng);
    server_.Put("click.json", R"({"name": "click", "length": 2.5})");
    struct Case {
        std::string path;
        bool texture, clip;
    };
    for (const Case& c : {Case{"picture.png", true, false}, Case{"click.json", false, true}}) {
        std::shared_ptr<IWWW> record = Hold(c.path, 3);
        ASSERT_TRUE(RunUntil([&] { return record->isDone(); })) << c.path;
        EXPECT_EQ(record->texture() != nullptr, c.texture) << c.path;
        EXPECT_EQ(record->textureNonReadable() != nullptr, c.texture) << c.path;
        EXPECT_EQ(record->audioClip() != nullptr, c.clip) << c.path;
        if (c.clip) {
            EXPECT_FLOAT_EQ(record->audioClip()->length(), 2.5f);
        }
        record->Dispose();
        EXPECT_EQ(record->texture(), nullptr);
        EXPECT_EQ(record->audioClip(), nullptr);
    }
}

}  // namespace
