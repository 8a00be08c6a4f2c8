#include "bingo/common/panels/SoundPlayer.h"
#include "bingo/common/panels/Version.h"
#include "bingo/common/tests/CommonTestSupport.h"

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
    player->PlaySoundByIndex(2);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(source->clip(), player->clips[1]);

    piece->SendMessage("SendMessageToParent", Any(std::string("PieceReached")));
    EXPECT_EQ(owner->reached, 1);
}

TEST_F(WidgetsTest, VersionShowsItsTextOnceAndRemovesItself) {
    GameObject* label = GameObject::Create("Version");
    auto* text = label->AddComponent<TextMesh>();
    auto* version = label->AddComponent<Version>();
    version->version = std::make_shared<TextAsset>("version", std::vector<uint8_t>{'1', '.', '4', '.', '2'});
    Engine::RunFrames(2);
    EXPECT_EQ(text->text, "1.4.2");
    EXPECT_EQ(label->GetComponent<Version>(), nullptr);
}

}  // namespace
