/*
 * Builds a small bundle with two sprites and a texture, serves it over HTTP, and checks how image
 * components fill the controls beside them. Bodies are created under an inactive screen object,
 * given their address and asset name, and woken together by activating the screen. From there a
 * body either counts as done at once, waits for the shared download, or finds its bundle already
 * preloaded. Failures show up as an unset control and an error in the log.
 */
#include "data/assets/AssetMgr.h"
#include "data/assets/ImageBody.h"
#include "data/assets/PreloadImageBodys.h"
#include "data/assets/RawImageBody.h"
#include "data/assets/WWWMgr.h"
#include "data/tests/DownloadTestSupport.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

using namespace engine;
using datatest::HttpFixture;
using datatest::kPng;

namespace {

class ImageBodyTest : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        Application::SetIsPlaying(true);
        WWWMgr::Init();
        AssetMgr::Init();
        // The served name carries the platform suffix, while url_ stops at "art/coins"; the
        // loading code adds ".android.vexpak" itself.
        server_.Put("art/coins.android.vexpak", BundleWriter("coins")
                                                    .AddAsset("gold", "Sprite", "gold.sprite.png", kPng)
                                                    .AddAsset("gem", "Sprite", "gem.sprite.png", kPng)
                                                    .AddAsset("felt", "Texture2D", "felt.png", kPng)
                                                    .Build());
        url_ = server_.base() + "art/coins";
        screen_ = GameObject::Create("screen");
        // The screen is inactive before children are added. On an active screen a body could wake
        // inside AddComponent, before its url and name are set.
        screen_->SetActive(false);
    }
    void TearDown() override {
        AssetMgr::Init();
        WWWMgr::Init();
        HttpFixture::TearDown();
    }
    // A body below the screen; it wakes when the screen is activated.
    ImageBody* Body(const std::string& url, const std::string& sprite, std::shared_ptr<Sprite> shown = nullptr) {
        GameObject* object = GameObject::Create(sprite.empty() ? "unnamed" : sprite);
        object->transform()->SetParent(screen_->transform());
        object->AddComponent<Image>()->SetSprite(std::move(shown));
        auto* body = object->AddComponent<ImageBody>();
        body->url = url;
        body->spriteName = sprite;
        return body;
    }
    static const std::shared_ptr<Sprite>& Shown(ImageBody* body) {
        return body->gameObject()->GetComponent<Image>()->sprite();
    }

    std::string url_;
    GameObject* screen_ = nullptr;
};

TEST_F(ImageBodyTest, BodiesOfOneBundleShareOneDownloadAndLeaveFilledOrUnaddressedControlsAlone) {
    auto preset = Sprite::Create(nullptr, "preset");
    ImageBody* gold = Body(url_, "gold");
    ImageBody* gem = Body(url_, "gem");
    // This address differs from the others so that an unwanted download would show up in its own
    // hit count, expected to be 0 below.
    ImageBody* kept = Body(url_ + "-unused", "gold", preset);
    ImageBody* unnamed = Body(url_, "");
    screen_->SetActive(true);
    // A control that already shows a sprite, or a body without a sprite name, counts as set as
    // soon as it wakes, so nothing waits on it.
    EXPECT_TRUE(kept->hasSetImage());
    EXPECT_TRUE(unnamed->hasSetImage());
    EXPECT_FALSE(gold->hasSetImage());
    ASSERT_TRUE(RunUntil([&] { return gold->hasSetImage() && gem->hasSetImage(); }));
    ASSERT_TRUE(Shown(gold));
    EXPECT_EQ(Shown(gold)->name, "gold");
    EXPECT_EQ(Shown(gem)->name, "gem");
    EXPECT_EQ(Shown(kept), preset);
    EXPECT_EQ(server_.Hits("art/coins.android.vexpak"), 1);
    EXPECT_EQ(server_.Hits("art/coins-unused.android.vexpak"), 0);
}

TEST_F(ImageBodyTest, APreloadFillsBodiesAtCreationAndAnEmptyListEndsAtOnce) {
    auto* preload = screen_->AddComponent<PreloadImageBodys>();
    screen_->SetActive(true);
    CoroutineHandle none = CoroutineV2::StartCoroutine(preload->PreloadAndSetImages());
    // With no urls the routine finishes inside StartCoroutine, and the returned handle is already
    // false.
    EXPECT_FALSE(none);

    preload->urls = {url_};
    CoroutineHandle running = CoroutineV2::StartCoroutine(preload->PreloadAndSetImages());
    ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
    // Switched off again so that the late body gets its fields before it wakes. The preloaded
    // bundle then lets it fill the control within SetActive, with no frame run in between.
    screen_->SetActive(false);
    ImageBody* late = Body(url_, "gem");
    screen_->SetActive(true);
    EXPECT_TRUE(late->hasSetImage());  // at creation, without waiting
    ASSERT_TRUE(Shown(late));
    EXPECT_EQ(Shown(late)->name, "gem");
}

TEST_F(ImageBodyTest, AMissingSpriteLeavesTheControlAndLogsTheError) {
    LogCapture log;
    ImageBody* missing = Body(url_, "ruby");
    screen_->SetActive(true);
    // A missing sprite never turns hasSetImage true, so there is no condition to wait for; a fixed
    // number of frames gives the load time to fail.
    engine::Engine::RunFrames(20);
    EXPECT_FALSE(missing->hasSetImage());
    EXPECT_FALSE(Shown(missing));
    EXPECT_TRUE(log.Contains("(Sprite)ruby@" + url_, LogLevel::Error));
}

// The raw-image body fills its control the same way, with a texture of the bundle.
TEST_F(ImageBodyTest, ARawImageBodyFillsItsControlWithTheTextureAndLogsAMissingOne) {
    LogCapture log;
    auto body = [&](const std::string& texture) {
        GameObject* object = GameObject::Create(texture);
        object->transform()->SetParent(screen_->transform());
        object->AddComponent<RawImage>();
        auto* raw = object->AddComponent<RawImageBody>();
        raw->url = url_;
        raw->textureName = texture;
        return raw;
    };
    RawImageBody* felt = body("felt");
    RawImageBody* missing = body("baize");
    screen_->SetActive(true);
    EXPECT_FALSE(felt->hasSetImage());
    ASSERT_TRUE(RunUntil([&] { return felt->hasSetImage(); }));
    const std::shared_ptr<Texture2D>& shown = felt->gameObject()->GetComponent<RawImage>()->texture();
    ASSERT_TRUE(shown);
    // The width is that of the decoded kPng, which shows that real image data arrived and not just
    // an empty texture object.
    EXPECT_EQ(shown->width(), 3);
    // Both bodies use one bundle, so it has arrived by now; the extra frames let the missing
    // texture be reported.
    engine::Engine::RunFrames(20);
    EXPECT_FALSE(missing->hasSetImage());
    EXPECT_FALSE(missing->gameObject()->GetComponent<RawImage>()->texture());
    EXPECT_TRUE(log.Contains("(Texture2D)baize@" + url_, LogLevel::Error));
}

}  // namespace
