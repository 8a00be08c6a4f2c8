/*
 * Checks four small scene components from the outside: a notification placeholder, an audio
 * source, a version reader and a material setter. Objects are built inactive, filled and then
 * activated, so enable code meets complete data. The outcome is read from events raised by the
 * slot agent, from the plays a spy sound service writes down, from the agent's game version or
 * from the renderers' shared materials. SetUp installs and loads the agent before a test makes its
 * components.
 */
#include "app/bridge/GameEvent.h"
#include "app/bridge/NotifyPointData.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/services/bundles/VersionLoader.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/DummyNotificationPoint.h"
#include "slot/framework/ui/MaterialSetter.h"
#include "slot/framework/ui/SlotAudioSource.h"
#include "slot/framework/ui/SlotVersionInfo.h"

namespace UtilityFixture {

// The game's sound service, noting what it is asked to play.
struct SoundSpy : Korvane::SoundService {
    std::vector<std::string> played;
    // Notes clip and channel as one string, so "coin" on the effects channel becomes "coin
    // Effets". It hands back the base class's null handle without calling the base method, so
    // nothing is really started.
    std::shared_ptr<SoundBehavior> PlayFX(const std::string& name, Sound::Channel channel) override {
        played.push_back(name + " " + std::string(Sound::NameOf(channel)));
        return nullSoundBehavior;
    }
};

}  // namespace UtilityFixture

// The string must equal the one in the fixture's bind map, because the binding finds the type by
// this name. The base declaration lets it stand in for the sound service.
ENGINE_TYPE(UtilityFixture::SoundSpy, "UtilityFixture.SoundSpy") { type.Base<Korvane::SoundService>(); }

namespace {

using namespace Korvane::Slot;

class SlotUtilitiesTest : public slottest::SlotSceneFixture {
protected:
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.SoundService</bind><to>UtilityFixture.SoundSpy</to></BindMap>\n";
    }
    void SetUp() override {
        SlotSceneFixture::SetUp();
        SlotAgent::Install();
        GameBridge::Instance()->SwitchSlotGameProvider();
        GameBridge::Instance()->Load();
        agent = Shared<SlotAgentProxy>();
        // Added after Load(), so points holds only what is raised from here on. The payload is
        // unpacked only once the event name matches, since other events may carry other types.
        agent->SlotAgent().onGameEventTrigger.Add([this](const std::string& evt, const engine::Any& param) {
            if (evt == GameEvent::ON_DUMMY_NOTIFYPOINT_SETUP) points.push_back(param.As<NotifyPointData>());
        });
    }
    void TearDown() override {
        // Let go of the proxy while the scene still stands; as a member it would otherwise outlive
        // the base teardown.
        agent.reset();
        SlotSceneFixture::TearDown();
    }
    // An object filled as a scene file fills it, then brought alive.
    template <class T>
    T* Make(const std::string& name, const std::function<void(T&)>& fill = {}) {
        // Enable code runs at the last SetActive, not at AddComponent. A field such as
        // playOnEnable would be set too late if the object were active from the start.
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        if (fill) fill(*component);
        object->SetActive(true);
        return component;
    }

    std::shared_ptr<SlotAgentProxy> agent;
    std::vector<NotifyPointData> points;
};

TEST_F(SlotUtilitiesTest, ABadgePlaceholderTellsTheLobbyOnceWhereToDrawItsBadge) {
    auto* point = Make<DummyNotificationPoint>("Backpack", [](DummyNotificationPoint& p) {
        p.myKey = NotificationPointType::Backpack_LobbyUI;
        p.showNumber = true;
    });
    // A second enable must not announce the point again, so one entry is still expected after two
    // activations.
    point->gameObject()->SetActive(false);
    point->gameObject()->SetActive(true);
    engine::Engine::RunFrames(2);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].myKey, NotificationPointType::Backpack_LobbyUI);
    EXPECT_TRUE(points[0].showNumber);
    EXPECT_EQ(points[0].transform.Get(), point->transform());
}

TEST_F(SlotUtilitiesTest, AnAudioSourcePlaysItsClipOnTheEffectsChannelWhenEnabledIfAskedAndWhenCalled) {
    auto spy = std::dynamic_pointer_cast<UtilityFixture::SoundSpy>(Shared<Korvane::SoundService>());
    // Fails here if the binding did not take effect, before the null pointer is used.
    ASSERT_TRUE(spy);
    auto* quiet = Make<SlotAudioSource>("Quiet", [](SlotAudioSource& s) { s.audioClipName = "click"; });
    auto* eager = Make<SlotAudioSource>("Eager", [](SlotAudioSource& s) {
        s.audioClipName = "coin";
        s.playOnEnable = true;
    });
    EXPECT_EQ(spy->played, (std::vector<std::string>{"coin Effets"}));
    // Quiet plays only on this direct call, while eager plays at each enable: coin, then click,
    // then coin again.
    quiet->Play();
    eager->gameObject()->SetActive(false);
    eager->gameObject()->SetActive(true);
    EXPECT_EQ(spy->played, (std::vector<std::string>{"coin Effets", "click Effets", "coin Effets"}));
}

TEST_F(SlotUtilitiesTest, TheVersionInfoKeepsTheLoadedVersionTextAsTheGamesVersion) {
    engine::GameObject* object = engine::GameObject::Create("Version");
    object->SetActive(false);
    const std::string text = "2.0.13";
    // The asset gets the bare characters, six bytes for "2.0.13", with no terminating zero.
    object->AddComponent<Korvane::VersionLoader>()->versionInfo =
        std::make_shared<engine::TextAsset>("version", std::vector<uint8_t>(text.begin(), text.end()));
    object->AddComponent<SlotVersionInfo>();
    object->SetActive(true);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(agent->GameVersion(), "2.0.13");

    Make<SlotVersionInfo>("NoLoader");  // nothing to load: the version stays
    engine::Engine::RunFrames(1);
    EXPECT_EQ(agent->GameVersion(), "2.0.13");
}

TEST_F(SlotUtilitiesTest, TheMaterialSetterAssignsEachMaterialOnlyWhereItsSwitchIsOn) {
    struct Case {
        bool particle, text, sprite;
    };
    // Across the three cases each switch is seen both on and off. Target and materials are new
    // each time, so nothing assigned in one case reaches the next.
    for (const Case& c : {Case{true, false, false}, Case{false, true, true}, Case{true, true, true}}) {
        engine::GameObject* target = engine::GameObject::Create("Target");
        auto* particles = target->AddComponent<engine::ParticleSystemRenderer>();
        auto* mesh = target->AddComponent<engine::MeshRenderer>();
        auto* sprite = target->AddComponent<engine::SpriteRenderer>();
        // The sprite renderer may already have a material, so "off" is checked as unchanged and
        // not as null.
        const auto before = sprite->sharedMaterial();
        auto particleMaterial = std::make_shared<engine::Material>();
        auto textMaterial = std::make_shared<engine::Material>();
        auto spriteMaterial = std::make_shared<engine::Material>();
        Make<MaterialSetter>("Setter", [&](MaterialSetter& s) {
            s.setParticleSystem = c.particle;
            s.particleSystemRenderer = particles;
            s.particleMaterial = particleMaterial;
            s.setTextLabel = c.text;
            s.meshRenderer = mesh;
            s.tmpMaterial = textMaterial;
            s.setSprite = c.sprite;
            s.spriteRenderer = sprite;
            s.SpriteMaterial = spriteMaterial;
        });
        EXPECT_EQ(particles->sharedMaterial() == particleMaterial, c.particle);
        EXPECT_EQ(mesh->sharedMaterial() == textMaterial, c.text);
        EXPECT_EQ(sprite->sharedMaterial(), c.sprite ? spriteMaterial : before);
    }
}

}  // namespace
