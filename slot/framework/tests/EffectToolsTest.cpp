/*
 * Runs the effect components on small objects and checks the particle, material, shake and event
 * state they leave after the engine's clock has moved on. Objects are made through Make, which
 * records them so that TearDown can destroy the ones still alive. Where a component needs its
 * fields at start, the object is made inactive, filled and only then activated. Wrong indices and
 * malformed texts are checked through the captured log, and the last test fills the components
 * from scene text instead of from code.
 */
#include "engine/assets/SceneFile.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Image.h"
#include "slot/framework/services/effects/AnimationEventListener.h"
#include "slot/framework/services/effects/AnimationEventListenerV2.h"
#include "slot/framework/services/effects/CameraShakeSetting.h"
#include "slot/framework/services/effects/DrawCallMonitor.h"
#include "slot/framework/services/effects/EffectShaderShake_Sprite.h"
#include "slot/framework/services/effects/FXEffectContent.h"
#include "slot/framework/services/effects/FXMatEffectRenderQueue_Particle.h"
#include "slot/framework/services/effects/ParticleControl.h"
#include "slot/framework/services/effects/ShaderAnimEffect.h"
#include "slot/framework/services/effects/SingleObjectBehavior.h"

namespace EffectFixture {

// Counts the relayed calls it receives.
class Receiver : public engine::Behaviour {
public:
    int hits = 0;
    void OnHit() { ++hits; }
};

// Has no behaviour of its own; the single-object test uses it as the guarded target, to see
// whether the component alone or its whole object goes.
class Marker : public engine::Behaviour {};

}  // namespace EffectFixture

// OnHit is registered under its name because the relay is given the method as text, "OnHit", and
// not as a function pointer.
ENGINE_TYPE(EffectFixture::Receiver, "EffectFixture.Receiver") {
    type.Base<engine::Behaviour>().Method("OnHit", &EffectFixture::Receiver::OnHit);
}
ENGINE_TYPE(EffectFixture::Marker, "EffectFixture.Marker") { type.Base<engine::Behaviour>(); }

namespace {

using namespace TA::Tools;

class EffectToolsTest : public enginetest::EngineFixture {
protected:
    void TearDown() override {
        // Objects a test has already destroyed read as null and are skipped. The rest go at once,
        // before the engine fixture closes, since no further frame runs that could finish a
        // delayed removal.
        for (const engine::Ref<engine::GameObject>& object : made)
            if (object) engine::Object::DestroyImmediate(object.Get());
        EngineFixture::TearDown();
    }
    // Pass false for `active` when components must be filled before they start; the test then
    // activates the object itself.
    engine::GameObject* Make(const std::string& name, bool active = true) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(active);
        made.emplace_back(object);
        return object;
    }
    // Weak: a test may destroy what it made.
    std::vector<engine::Ref<engine::GameObject>> made;
    // Each test has its own fixture object and so its own capture, which is why a test can expect
    // an exact number of errors.
    engine::LogCapture log;
};

TEST_F(EffectToolsTest, AParticleControlStartsStoppedAndRestartsAOneShotEffect) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        engine::GameObject* object = Make("Sparkle", false);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->main.loop = loop;
        // Longer than the one second run below, so the second Play comes while the effect is still
        // under way and the two times can be compared.
        system->main.duration = 2;
        auto* control = object->AddComponent<TA::Particle::ParticleControl>();
        control->_particleSystem = system;
        object->SetActive(true);
        EXPECT_FALSE(system->isEmitting()) << "effects start only when asked";
        control->Play();
        engine::Engine::RunFor(1);
        const float time = system->time();
        EXPECT_GT(time, 0);
        control->Play();
        // A one-shot goes back to the beginning, so its time falls below the noted one. A loop
        // keeps its time, the comparison is false, and that equals !loop in both passes.
        EXPECT_EQ(system->time() < time, !loop) << "a one-shot restarts, a loop just goes on";
        EXPECT_TRUE(system->isPlaying());
        control->Pause();
        EXPECT_TRUE(system->isPaused());
        control->Skip();
        control->Clear();
        EXPECT_EQ(system->particleCount(), 0);
    }
}

TEST_F(EffectToolsTest, AnimationEventsReachTheReceiverNowOrAfterTheirDelay) {
    auto* receiver = Make("Receiver")->AddComponent<EffectFixture::Receiver>();
    auto* relay = Make("Relay")->AddComponent<AnimationEventListener>();
    relay->RegistAnimationEventListener(receiver);
    relay->SentAnimEvent("OnHit");
    EXPECT_EQ(receiver->hits, 1);
    // The text holds the method name and the delay in seconds, separated by a comma. At 0.25 s a
    // frame, the call is still pending after one frame and has been made by the third, at 0.75 s.
    relay->SentAnimEventTimeParmeter("OnHit,0.5");
    engine::Engine::RunFrames(1);  // 0.25 s
    EXPECT_EQ(receiver->hits, 1);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(receiver->hits, 2) << "half a second later";
    // One text lacks the delay and the other has a word in its place. Each logs one error and
    // schedules nothing, so the count is still 2 after two more seconds.
    relay->SentAnimEventTimeParmeter("OnHit");
    relay->SentAnimEventTimeParmeter("OnHit,soon");
    engine::Engine::RunFor(2);
    EXPECT_EQ(receiver->hits, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << "a malformed text is reported";
}

TEST_F(EffectToolsTest, EachSceneEventSlotKeepsOnlyItsLastPendingCall) {
    engine::GameObject* object = Make("Events", false);
    auto* events = object->AddComponent<AnimationEventListenerV2>();
    events->_events.resize(3);
    // Records which event fired and in what order, so a replaced call shows as a missing number
    // and a wrong delay as a swapped one.
    std::vector<int> fired;
    std::function<void()> calls[3] = {[&] { fired.push_back(0); }, [&] { fired.push_back(1); },
                                      [&] { fired.push_back(2); }};
    for (int i = 0; i < 3; ++i) events->_events[i].AddListener(engine::Delegate<void()>(calls[i]));
    object->SetActive(true);

    // The texts give an event index and a delay. PlaySceneEvent and PlaySceneEvent_1 each hold one
    // pending call of their own, so the third line replaces the first but leaves the second alone.
    // Event 2 fires after 0.5 s, event 1 after 1 s, and event 0 does not fire.
    events->PlaySceneEvent("0,1");
    events->PlaySceneEvent_1("2,0.5");
    events->PlaySceneEvent("1,1");
    engine::Engine::RunFor(2);
    EXPECT_EQ(fired, (std::vector<int>{2, 1})) << "the first request on slot 0 was replaced";
    // Invoke takes a bare index and calls the event at once, with no frame needed. Index 7 lies
    // beyond the three events, so it is logged and nothing is added to `fired`.
    events->PlaySceneEventInvoke(0);
    events->PlaySceneEventInvoke(7);
    EXPECT_EQ(fired.back(), 0);
    EXPECT_TRUE(log.Contains("no scene event 7", engine::LogLevel::Error));
}

TEST_F(EffectToolsTest, AShakeHidesItsSpriteAndZeroesTheShaderWhenItEnds) {
    engine::GameObject* object = Make("Shake", false);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* shake = object->AddComponent<EffectShaderShake_Sprite>();
    // One level only: strength 0.2 for one second. Index 0 is thus the only valid one, and the
    // Play(3) at the end must be refused.
    shake->_shakeLevel = {{"small", 0.2f, 1.0f, 10, 90}};
    shake->_dispScrollSpeedX = 3;
    object->SetActive(true);
    shake->Play(0);
    EXPECT_TRUE(shake->_isShake);
    EXPECT_TRUE(sprite->enabled());
    // Holds a share of the material so that its values can still be read after the shake has
    // ended, whatever the component does with its own pointer.
    const std::shared_ptr<engine::Material> material = shake->_effectMat;
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetFloat("_DisplacementScrollSpeedX"), 3);
    engine::Engine::RunFrames(2);
    // The direction of the shake is left open and only its length is checked: strengths of 0.12
    // and 0.16, for example, also give 0.2.
    EXPECT_NEAR(std::hypot(material->GetFloat("_StrengthX"), material->GetFloat("_StrengthY")), 0.2f, 1e-5f);
    // Well past the one second of the level. The scroll speed, which was 3 during the shake, must
    // return to zero along with both strengths, or the shader would go on moving the picture.
    engine::Engine::RunFor(2);
    EXPECT_FALSE(shake->_isShake);
    EXPECT_FALSE(sprite->enabled());
    for (const char* name : {"_StrengthX", "_StrengthY", "_DisplacementScrollSpeedX", "_DisplacementScrollSpeedY"})
        EXPECT_EQ(material->GetFloat(name), 0) << name;
    shake->Play(3);
    EXPECT_FALSE(shake->_isShake);
    EXPECT_TRUE(log.Contains("no shake level 3", engine::LogLevel::Error));
}

TEST_F(EffectToolsTest, ASecondGuardedObjectRemovesItselfOrOnlyItsTarget) {
    for (bool onlyComponent : {false, true}) {
        SCOPED_TRACE(onlyComponent);
        engine::GameObject* first = Make("First", false);
        auto* firstMarker = first->AddComponent<EffectFixture::Marker>();
        first->AddComponent<Korvane::SingleObjectBehavior>()->targetType = firstMarker;
        // The first object is activated before the second exists, which makes it the one that
        // stays.
        first->SetActive(true);
        engine::GameObject* second = Make("Second", false);
        auto* secondMarker = second->AddComponent<EffectFixture::Marker>();
        auto* guard = second->AddComponent<Korvane::SingleObjectBehavior>();
        guard->targetType = secondMarker;
        guard->onlyDestroyComponent = onlyComponent;
        second->SetActive(true);
        // Held before the frame: a raw pointer to a destroyed object must not be read again.
        const engine::Ref<engine::GameObject> firstRef(first), secondRef(second);
        engine::Engine::RunFrames(1);
        EXPECT_TRUE(firstRef);
        EXPECT_TRUE(firstMarker->gameObject());
        // With onlyDestroyComponent the second object survives and loses just its marker; without
        // it the whole object goes. The raw pointer `second` may therefore be used only in the
        // first case, or after checking secondRef.
        EXPECT_EQ(static_cast<bool>(secondRef), onlyComponent);
        if (onlyComponent) {
            EXPECT_FALSE(second->GetComponent<EffectFixture::Marker>());
        }
        // Both objects must go before the next pass, whose own first object would otherwise meet a
        // guard that is already there.
        engine::Object::DestroyImmediate(first);
        if (secondRef) engine::Object::DestroyImmediate(second);
    }
}

TEST_F(EffectToolsTest, FeatureEffectsDriveTheirParticlesMaterialsAndShakeSettings) {
    engine::GameObject* object = Make("Feature", false);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    auto* content = object->AddComponent<FXEffectContent>();
    content->_fx_Particles = {system};
    object->SetActive(true);
    content->PlayMainAnim(DefineEffect::PlayShow);  // no animator: nothing happens
    // The index picks from _fx_Particles, which has one entry here: 0 plays it, while 4 is logged
    // and plays nothing.
    content->AnimEvent_PlayFXParticle(0);
    EXPECT_TRUE(system->isPlaying());
    content->AnimEvent_PlayFXParticle(4);
    EXPECT_TRUE(log.Contains("no particle system 4", engine::LogLevel::Error));
    content->StopFXParticle();
    EXPECT_FALSE(system->isEmitting());
    EXPECT_EQ(NameOf(DefineEffect::Hide), "Hide");

    engine::GameObject* glow = Make("Glow", false);
    auto* image = glow->AddComponent<engine::Image>();
    auto* shader = glow->AddComponent<ShaderAnimEffect>();
    shader->Mat = std::make_shared<engine::Material>();
    shader->To = 1;
    shader->Duraction = 1;
    // With this off, PlayEffect moves the shader value; when it is turned on further down, the
    // value is taken from variableAnimValue instead.
    shader->UseAnimation = false;
    glow->SetActive(true);
    // The component's own material, _mat, is checked only after this first frame. The test reads
    // the shader values from it and not from Mat.
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(shader->_mat);
    EXPECT_EQ(shader->variableName, "_ShinyFX_Ctrl");
    EXPECT_NE(image->material(), shader->Mat) << "the image keeps its own material";
    shader->PlayEffect();
    // Half a second longer than Duraction, so the value must have stopped exactly at To, which is
    // 1.
    engine::Engine::RunFor(1.5);
    EXPECT_FLOAT_EQ(shader->_mat->GetFloat("_ShinyFX_Ctrl"), 1);
    shader->UseAnimation = true;
    // The 1 left by PlayEffect is overwritten within one frame, without another call to
    // PlayEffect.
    shader->variableAnimValue = 0.25f;
    engine::Engine::RunFrames(1);
    EXPECT_FLOAT_EQ(shader->_mat->GetFloat("_ShinyFX_Ctrl"), 0.25f);

    engine::GameObject* particles = Make("Queue", false);
    auto* queue = particles->AddComponent<FXMatEffectRenderQueue_Particle>();
    queue->_mat = std::make_shared<engine::Material>();
    // Set while the object is inactive; activating it is enough to pass the number on to the
    // material, with no frame run.
    queue->_renderQueue = 3100;
    particles->SetActive(true);
    EXPECT_EQ(queue->_mat->renderQueue(), 3100);

    // The percentages are kept within 0 and 1: 1.5 is cut to 1, -0.5 is raised to 0, and 0.25
    // stays as it is.
    const Korvane::ShakeData data(30, 2, 5, 1, 1.5f, -0.5f, 0.25f);
    EXPECT_EQ(data.maxSpeed, 5);
    EXPECT_EQ(data.minSpeed, 0);
    EXPECT_EQ(data.noisePercent, 1);
    EXPECT_EQ(data.dampingPercent, 0);
    EXPECT_EQ(data.rotationPercent, 0.25f);
    Korvane::CameraShakeSetting setting;
    // Both entries hold the same data, so only the address can show that the right one was found.
    // Find returns a pointer into this list and not to a copy, so it must not be kept across
    // changes to the list.
    setting.setting = {{"Small", data}, {"Grand", data}};
    ASSERT_TRUE(setting.Find("Grand"));
    EXPECT_EQ(setting.Find("Grand"), &setting.setting[1]);
    EXPECT_FALSE(setting.Find("Huge"));
}

// What a scene file writes of the effect tools reaches their fields: the shake levels' records and
// the draw-call display's label and own cost, each left at its default where the file is silent.
TEST_F(EffectToolsTest, SceneFilesWriteTheEffectToolsSettings) {
    // The level "big" gives only its name and strength, to bring out the defaults. The label
    // reference names an object and a component type, here a text on the monitor's own object.
    const engine::SceneFile scene = engine::SceneFile::ParseScene(R"({"objects": [{"name": "Tools", "components": [
        {"type": "TA.Tools.EffectShaderShake_Sprite", "fields": {"_shakeLevel": [
            {"_id": "small", "_strength": 0.2, "_time": 1, "_vibrato": 10, "_randomness": 90},
            {"_id": "big", "_strength": 0.8}]}},
        {"type": "engine.Text"},
        {"type": "Korvane.DrawCallMonitor", "fields": {"label": {"ref": "Tools", "component": "engine.Text"}}}]},
        {"name": "Costly", "components": [{"type": "Korvane.DrawCallMonitor", "fields": {"selfCostCall": 25}}]}]})",
                                                                  "resources/scenes/Tools.scene.json");
    // The roots come back in the order of the text: Tools first, then Costly.
    const std::vector<engine::GameObject*> roots = scene.Build();
    ASSERT_EQ(roots.size(), 2u);
    auto* shake = roots[0]->GetComponent<EffectShaderShake_Sprite>();
    ASSERT_TRUE(shake);
    ASSERT_EQ(shake->_shakeLevel.size(), 2u);
    struct Level {
        const char* id;
        float strength, time;
        int32_t vibrato;
        float randomness;
    };
    // In the second row only the name and 0.8 come from the text; a time of 0, a vibrato of 10 and
    // a randomness of 90 are the defaults.
    const Level expected[] = {{"small", 0.2f, 1, 10, 90}, {"big", 0.8f, 0, 10, 90}};
    for (size_t i = 0; i < 2; ++i) {
        const TA::Tools::ShakeDtat& level = shake->_shakeLevel[i];
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(level._id, expected[i].id);
        EXPECT_FLOAT_EQ(level._strength, expected[i].strength);
        EXPECT_FLOAT_EQ(level._time, expected[i].time);
        EXPECT_EQ(level._vibrato, expected[i].vibrato);
        EXPECT_FLOAT_EQ(level._randomness, expected[i].randomness);
    }
    auto* monitor = roots[0]->GetComponent<Korvane::DrawCallMonitor>();
    ASSERT_TRUE(monitor);
    EXPECT_EQ(monitor->label.Get(), roots[0]->GetComponent<engine::Text>());
    // Tools does not mention the cost, so 10 is the default. Costly is the reverse case: it writes
    // 25 and leaves its label unset.
    EXPECT_EQ(monitor->selfCostCall, 10);
    auto* costly = roots[1]->GetComponent<Korvane::DrawCallMonitor>();
    ASSERT_TRUE(costly);
    EXPECT_FALSE(costly->label);
    EXPECT_EQ(costly->selfCostCall, 25);
}

}  // namespace
