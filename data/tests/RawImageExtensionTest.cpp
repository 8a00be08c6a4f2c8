/*
 * Loads textures into a RawImage from a test server, both from a plain picture file and out of a
 * bundle, and checks the texture, the enabled flag, the alpha and the callbacks. The texture
 * storage is shared between tests, so the fixture clears it before and after each one; a texture
 * kept earlier could otherwise answer a later load without a request. Downloads finish on later
 * frames, so a test starts one and runs frames until a callback reports.
 */
#include "data/assets/RawImageExtension.h"
#include "data/tests/DownloadTestSupport.h"
#include "engine/object/GameObject.h"

using namespace engine;
using datatest::HttpFixture;

namespace {

// PNG headers of a 3x2 and a 5x4 picture: all the texture reader needs.
std::vector<uint8_t> Png(uint8_t width, uint8_t height) {
    // Each side is one byte, the lowest of its four-byte field, so 255 is the largest side this
    // can describe.
    return {0x89, 'P', 'N',   'G', 0x0D, 0x0A, 0x1A,   0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
            0,    0,   width, 0,   0,    0,    height, 8,    6, 0, 0, 0,  0,   0,   0,   0};
}

class RawImageExtensionTest : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        RawImageExtension::textureStorage()->ClearAll();
        image_ = GameObject::Create("photo")->AddComponent<RawImage>();
    }
    void TearDown() override {
        RawImageExtension::textureStorage()->ClearAll();
        HttpFixture::TearDown();
    }
    RawImage* image_ = nullptr;
};

TEST_F(RawImageExtensionTest, OnlyTheLastOfTwoQuickCallsIsShownAndADownloadFadesIn) {
    server_.Put("photos/a.png", Png(3, 2));
    server_.Put("photos/b.png", Png(5, 4));
    float alphaAtSuccess = -1;
    int successes = 0;
    // No frame runs between the two calls, so the second replaces the first before its download
    // can be shown.
    RawImageExtension::ExSetTexture(image_, "photos/a.png", 2, StorageType::WeakSave, [&] { ++successes; });
    RawImageExtension::ExSetTexture(image_, "photos/b.png", 2, StorageType::StrongSave, [&] {
        ++successes;
        alphaAtSuccess = image_->color().a;
    });
    EXPECT_FALSE(image_->enabled());
    ASSERT_TRUE(RunUntil([&] { return successes > 0; }));
    // Extra frames give a late first callback the chance to show up and let the fade reach full
    // alpha.
    Engine::RunFrames(4);
    EXPECT_EQ(successes, 1);
    ASSERT_TRUE(image_->texture());
    EXPECT_EQ(image_->texture()->width(), 5);
    EXPECT_TRUE(image_->enabled());
    EXPECT_EQ(alphaAtSuccess, 0.0f);
    EXPECT_EQ(image_->color().a, 1.0f);

    // Kept strongly: the next call is served from the storage, at once and at full alpha.
    GameObject::Create("again")->AddComponent<RawImage>();
    RawImage* again = GameObject::Find("again")->GetComponent<RawImage>();
    RawImageExtension::ExSetTexture(again, "photos/b.png", 2, StorageType::StrongSave, nullptr);
    ASSERT_TRUE(again->texture());
    EXPECT_EQ(again->color().a, 1.0f);
    EXPECT_EQ(server_.Hits("photos/b.png"), 1);
}

TEST_F(RawImageExtensionTest, ABundleTextureIsNamedByThePathsLastPartAndAMissingOneCallsTheFailure) {
    // The request drops the path's extension and adds _Android.vexpak, while the asset inside is
    // looked up as gold.
    server_.Put("art/frames/gold_Android.vexpak",
                BundleWriter("gold").AddAsset("gold", "Texture2D", "gold.png", Png(3, 2)).Build());
    std::vector<std::string> outcomes;
    RawImageExtension::ExSetTextureFromBundle(
        image_, "art/frames/gold.prefab", 3, StorageType::WeakSave, [&] { outcomes.push_back("ok"); },
        [&] { outcomes.push_back("fail"); });
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(server_.Queries().back(), "/art/frames/gold_Android.vexpak?v=3");
    ASSERT_TRUE(image_->texture());

    RawImageExtension::ExSetTextureFromBundle(
        image_, "art/frames/none.prefab", 3, StorageType::WeakSave, [&] { outcomes.push_back("ok"); },
        [&] { outcomes.push_back("fail"); });
    // The first ok is still in the list, so two entries mean the second load has ended.
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes.back(), "fail");
    EXPECT_FALSE(image_->enabled());
}

}  // namespace
