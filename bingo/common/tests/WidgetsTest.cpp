/*
 * Exercises two small scene widgets on the shared test fixture: the sound player, which plays
 * clips, passes messages on to an owner above it and samples sprite animations, and the label that
 * fills in a version text and then removes itself. EffectOwner is registered with the engine's
 * type table so that a message sent by name can reach it.
 */
#include "bingo/common/panels/SoundPlayer.h"
#include "bingo/common/panels/Version.h"
#include "bingo/common/tests/CommonTestSupport.h"

#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"

using namespace engine;
using namespace Korvane::Bingo::Common;

namespace {

class EffectOwner : public Behaviour {
public:
    void PieceReached() { ++reached; }
    int reached = 0;
};

}  // namespace

ENGINE_TYPE(EffectOwner, "Tests.EffectOwner") {
    type.Base<Behaviour>().Method("PieceReached", &EffectOwner::PieceReached);
}

namespace {

class WidgetsTest : public commontest::CommonFixture {};

// The chain is Patterns, Pieces, Piece0: the player on the lowest object gets a message holding
// the name PieceReached, and the owner two levels up must hear it exactly once.
TEST_F(WidgetsTest, SoundPlayerPlaysItsSoundsByIndexAndTellsTheObjectThatOwnsTheEffect) {
    auto* owner = GameObject::Create("Patterns")->AddComponent<EffectOwner>();
    GameObject* pieces = GameObject::Create("Pieces");
    pieces->transform()->SetParent(owner->transform());
    GameObject* piece = GameObject::Create("Piece0");
    piece->transform()->SetParent(pieces->transform());
    auto* source = piece->AddComponent<AudioSource>();
    auto* player = piece->AddComponent<Korvane::Bingo::Common::SoundPlayer>();
    player->clips = {AudioClip::Create("Fly", 22050, 2, 44100), AudioClip::Create("Land", 44100, 2, 44100)};
    Engine::RunFrames(1);

    player->PlaySoundByIndex(1);
    EXPECT_EQ(source->clip(), player->clips[1]);
    EXPECT_TRUE(source->isPlaying());
    // Two clips make 0 and 1 the playable indexes. Index 2 logs a single error and leaves the
    // source on the clip of the previous call.
    player->PlaySoundByIndex(2);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(source->clip(), player->clips[1]);

    piece->SendMessage("SendMessageToParent", Any(std::string("PieceReached")));
    EXPECT_EQ(owner->reached, 1);
}

// Sampling a clip: by default the named clip's first frame shows; a player that samples as the
// lobby does makes the named clip the default and holds the first frame of "CoinShowUp".
TEST_F(WidgetsTest, SoundPlayerSamplesTheNamedClipOrTheCoinShowUpByItsSetting) {
    struct Row {
        bool coinShowUp;
        const char* shown;
        const char* onEnable;
    };
    for (const Row& row : {Row{false, "Coin", ""}, Row{true, "CoinShowUp", "Coin"}}) {
        SCOPED_TRACE(row.coinShowUp);
        GameObject* piece = GameObject::Create("Piece");
        auto* sprite = piece->AddComponent<SpriteSheetAnimation>();
        for (const char* name : {"Idle", "Coin", "CoinShowUp"}) {
            SpriteSheetClip clip;
            clip.name = name;
            // Two frames per clip, so that a sample held at frame 0 can be told from one that ran
            // on.
            clip.frames = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
            sprite->clips.push_back(clip);
        }
        auto* player = piece->AddComponent<Korvane::Bingo::Common::SoundPlayer>();
        player->samplesCoinShowUp = row.coinShowUp;
        Engine::RunFrames(1);
        EXPECT_EQ(sprite->currentClip(), "Idle") << "waking shows the first clip";
        player->SampleSpriteAnimZeroFrame("Coin");
        EXPECT_EQ(sprite->currentClip(), row.shown);
        EXPECT_EQ(sprite->currentFrame(), 0);
        EXPECT_FALSE(sprite->isPlaying());
        EXPECT_EQ(sprite->playOnEnable, row.onEnable);
    }
}

TEST_F(WidgetsTest, VersionShowsItsTextOnceAndRemovesItself) {
    GameObject* label = GameObject::Create("Version");
    auto* text = label->AddComponent<TextMesh>();
    auto* version = label->AddComponent<Version>();
    version->version = std::make_shared<TextAsset>("version", std::vector<uint8_t>{'1', '.', '4', '.', '2'});
    // Two frames give the label time to copy its text and to be taken off the object; the text
    // stays behind on the TextMesh.
    Engine::RunFrames(2);
    EXPECT_EQ(text->text, "1.4.2");
    EXPECT_EQ(label->GetComponent<Version>(), nullptr);
}

}  // namespace
