/*
 * Drives a particle system frame by frame through the test engine and checks how many particles
 * live, where they are and which state the system reports. The first three tests let the engine's
 * frames advance time; the movement test calls Emit and Step itself, so its numbers don't depend
 * on emission over time. Settings are written straight into the public main and emission modules,
 * some of them while the system is already running. The last test reaches the same modules through
 * scene JSON instead of code.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/SceneFile.h"
#include "engine/tests/EngineTestSupport.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class ParticleTest : public enginetest::EngineFixture {
protected:
    // Returns a system that is already playing: the object is inactive while its modules are
    // filled in, and activating it starts play. With these values emission covers one second and a
    // particle lives half a second, so about five are alive at a time (10 a second for 0.5 s).
    ParticleSystem* Make(bool loop) {
        GameObject* object = GameObject::Create("sparks");
        object->SetActive(false);  // set up before it plays on awake
        auto* system = object->AddComponent<ParticleSystem>();
        system->main.duration = 1;
        system->main.loop = loop;
        system->main.startLifetime = 0.5f;
        system->emission.rateOverTime = 10;
        object->SetActive(true);
        return system;
    }
};

// The rows show births and deaths overlapping. In frame 3 two are born and the two of frame 1
// reach half a second, so 5 + 2 - 2 = 5. Frame 4 brings the time to one second: its three births
// replace the three of frame 2 and emission ends. Frame 5 leaves 3, frame 6 none, and only then
// does isPlaying turn false.
TEST_F(ParticleTest, SystemPlayedOnceStopsAfterDurationPlusLifetime) {
    ParticleSystem* system = Make(false);
    EXPECT_TRUE(system->isPlaying());
    struct Row {
        int frame;
        int32_t count;
        bool emitting;
        bool playing;
    };
    // Quarter-second frames at 10 a second: 2, 3, 2, 3 born; each lives half a second.
    const Row rows[] = {{1, 2, true, true},  {2, 5, true, true},  {3, 5, true, true},
                        {4, 5, false, true}, {5, 3, false, true}, {6, 0, false, false}};
    for (const Row& row : rows) {
        Engine::RunFrames(1);
        EXPECT_EQ(system->particleCount(), row.count) << "frame " << row.frame;
        EXPECT_EQ(system->isEmitting(), row.emitting) << "frame " << row.frame;
        EXPECT_EQ(system->isPlaying(), row.playing) << "frame " << row.frame;
    }
    EXPECT_TRUE(system->isStopped());
    // The clock is back at zero after a full stop and doesn't stay at the duration, so a later
    // Play starts from the beginning.
    EXPECT_FLOAT_EQ(system->time(), 0.0f);
}

TEST_F(ParticleTest, LoopCapPauseStopAndClear) {
    ParticleSystem* system = Make(true);
    // Without this cap about five would be alive at once, so a count of exactly 4 shows that the
    // cap is what limits it.
    system->main.maxParticles = 4;
    // Twelve quarter-second frames make three seconds, three whole loops of one second, which is
    // why time() is expected to have wrapped to exactly 0.
    Engine::RunFrames(12);
    EXPECT_TRUE(system->isEmitting()) << "a loop goes on past its duration";
    EXPECT_EQ(system->particleCount(), 4);
    EXPECT_FLOAT_EQ(system->time(), 0.0f);

    system->Pause();
    // One second of frames is twice the particle lifetime; the count can stay at 4 only if pausing
    // freezes ageing as well as emission.
    Engine::RunFrames(4);
    EXPECT_TRUE(system->isPaused());
    EXPECT_EQ(system->particleCount(), 4);
    system->Play();
    EXPECT_TRUE(system->isPlaying());

    system->Stop();  // emission ends; particles live out their time
    EXPECT_FALSE(system->isPlaying());
    // Between the end of emission and the last death the system is neither playing nor stopped.
    // Two frames, half a second, cover the longest life that can be left.
    EXPECT_FALSE(system->isStopped());
    Engine::RunFrames(2);
    EXPECT_TRUE(system->isStopped());

    system->Play();
    system->main.startDelay = 0;
    Engine::RunFrames(2);
    EXPECT_GT(system->particleCount(), 0);
    // Clearing removes the live particles at once, so the system counts as stopped without another
    // frame.
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleTest, ChildrenFollowAndTheStopCallbackIsSent) {
    ParticleSystem* parent = Make(false);
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    auto* inner = child->AddComponent<ParticleSystem>();
    // The false limits this stop to the child itself, while the true passed to the parent's Stop
    // and Play takes its children along.
    inner->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(inner->isStopped());

    parent->main.startDelay = 0.5f;
    parent->main.stopAction = ParticleSystemStopAction::Disable;
    parent->Play(true);
    EXPECT_TRUE(inner->isPlaying());
    Engine::RunFrames(2);
    EXPECT_EQ(parent->particleCount(), 0) << "still in its start delay";
    // The delay has used up 0.5 s, and the parent then needs 1 s of emission plus 0.5 s for the
    // last particle. Eight frames give 2 s, enough to pass that 1.5 s.
    Engine::RunFrames(8);
    EXPECT_FALSE(parent->gameObject()->activeSelf()) << "Disable runs when the last particle dies";
}

TEST_F(ParticleTest, ParticlesMoveByTheirVelocityAndCanBeRewritten) {
    ParticleSystem* system = Make(true);
    // With no emission over time, the particles come from Emit alone and the counts below stay
    // exact.
    system->emission.rateOverTime = 0;
    system->main.startSpeed = 6;
    system->main.startLifetime = 2;
    system->gameObject()->transform()->SetPosition({5, 0, 0});
    system->Emit(3);
    // Half a second at speed 6 moves a particle 3 units, and a lifetime of 2 drops to 1.5.
    system->Step(0.5f);
    std::vector<Particle> particles;
    ASSERT_EQ(system->GetParticles(particles), 3);
    EXPECT_EQ(particles[0].position, Vector3(0, 0, 3)) << "local space: born at the origin, moving along z";
    EXPECT_FLOAT_EQ(particles[0].remainingLifetime, 1.5f);

    particles[1].remainingLifetime = 0;  // ends now
    particles[0].velocity = {2, 0, 0};
    // Writing back replaces the live set: the entry with no lifetime left is dropped, so three
    // entries leave two particles.
    system->SetParticles(particles, 3);
    EXPECT_EQ(system->particleCount(), 2);
    system->SetParticles(particles, 1);
    EXPECT_EQ(system->particleCount(), 1) << "those past the count die";
    // The new velocity of 2 along x adds 1 in half a second, while z keeps the 3 reached before
    // the rewrite.
    system->Step(0.5f);
    system->GetParticles(particles);
    EXPECT_EQ(particles[0].position, Vector3(1, 0, 3));

    system->main.simulationSpace = ParticleSystemSimulationSpace::World;
    system->Emit(1);
    // The vector has to be resized to the live count here, since back() must be the particle just
    // emitted and not an entry left from an earlier read.
    system->GetParticles(particles);
    EXPECT_EQ(particles.back().position, Vector3(5, 0, 0)) << "world space: born where the system is";
}

TEST_F(ParticleTest, ASceneFileTunesTheModulesAndLeavesTheFieldsItDoesNotNameAsTheyWere) {
    SceneFile scene = SceneFile::ParseScene(R"({"objects": [{"name": "Burst", "components": [{
        "type": "engine.ParticleSystem", "fields": {
            "main": {"duration": 0.5, "loop": false, "playOnAwake": false, "stopAction": "Disable"},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0.25, "count": 3}]}}}]}]})",
                                            "resources/scenes/Burst.scene.json", "");
    // Parsing only yields the scene description; the objects exist, and Find can see them, after
    // Build.
    scene.Build();
    GameObject* object = GameObject::Find("Burst");
    ASSERT_TRUE(object);
    const ParticleSystem* system = object->GetComponent<ParticleSystem>();
    ASSERT_TRUE(system);
    EXPECT_FLOAT_EQ(system->main.duration, 0.5f);
    EXPECT_FALSE(system->main.loop);
    EXPECT_FALSE(system->isPlaying()) << "not played on awake";
    EXPECT_EQ(system->main.stopAction, ParticleSystemStopAction::Disable);
    // The JSON doesn't name startLifetime, so it is compared with a default-constructed module.
    // The check therefore still holds if the default is changed.
    EXPECT_FLOAT_EQ(system->main.startLifetime, ParticleMainModule{}.startLifetime);
    ASSERT_EQ(system->emission.bursts.size(), 1u);
    EXPECT_FLOAT_EQ(system->emission.bursts[0].time, 0.25f);
    EXPECT_EQ(system->emission.bursts[0].count, 3);
}

}  // namespace
