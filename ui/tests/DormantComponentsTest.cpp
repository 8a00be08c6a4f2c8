/*
 * Pins down the behaviour of components with little in common: an edge ring collider, particle
 * steering, a missile with pooled effects, a credit holder, a repeater and stage requests. Each
 * test builds its objects in code and steps the engine where time matters. Objects whose settings
 * are read on waking are created inactive, filled in and then activated.
 */
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/network/NetworkView.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"
#include "ui/core/Credit.h"
#include "ui/core/GameStateEditorSkin.h"
#include "ui/core/StageRequest.h"
#include "ui/effects/MovieController.h"
#include "ui/effects/ParticleToTarget.h"
#include "ui/effects/SimpleMissile.h"
#include "ui/widgets/Repeater.h"
#include "ui/widgets/UICircleInverseCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace dormanttest {
// Hears what a credit holder sends up to its cabinet.
class CabinetProbe : public Behaviour {
public:
    // Reached by method name through the type registration below, so the name and the parameter
    // type must match what the credit holder sends.
    void SynchronizeCredit(const uint64_t& value) { heard.push_back(value); }
    std::vector<uint64_t> heard;
};
}  // namespace dormanttest

ENGINE_TYPE(dormanttest::CabinetProbe, "DormantTest.CabinetProbe") {
    type.Base<Behaviour>().Method("SynchronizeCredit", &dormanttest::CabinetProbe::SynchronizeCredit);
}

namespace {

// The 2D check compares points on a unit circle; the 3D one compares larger velocities and allows
// a wider error.
bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f; }
bool Near(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
}

using DormantComponentsTest = enginetest::EngineFixture;

TEST_F(DormantComponentsTest, CircleInverseColliderRingsTheCircleItReplaces) {
    GameObject* object = GameObject::Create("Ring");
    // Inactive until the radius and edge count are set, because the component builds its edges
    // when it wakes.
    object->SetActive(false);
    object->AddComponent<CircleCollider2D>()->radius = 1;
    object->AddComponent<UICircleInverseCollider>()->NumEdges = 4;
    object->SetActive(true);
    // The circle is removed once its radius has been used.
    EXPECT_EQ(object->GetComponent<CircleCollider2D>(), nullptr);
    auto* edges = object->GetComponent<EdgeCollider2D>();
    ASSERT_NE(edges, nullptr);
    // Four edges need five points: one per quarter turn, with the first repeated to close the
    // ring.
    const std::vector<Vector2> expected = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    ASSERT_EQ(edges->points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(Near(edges->points[i], expected[i])) << i;

    // With no edges to make, no edge collider is added.
    GameObject* empty = GameObject::Create("NoEdges");
    empty->SetActive(false);
    empty->AddComponent<UICircleInverseCollider>()->NumEdges = 0;
    empty->SetActive(true);
    EXPECT_EQ(empty->GetComponent<EdgeCollider2D>(), nullptr);
}

TEST_F(DormantComponentsTest, ParticlesAreSteeredByAgeAndDistanceAndBentByTheAngle) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({10, 0, 0});
    GameObject* emitter = GameObject::Create("Emitter");
    emitter->SetActive(false);
    auto* system = emitter->AddComponent<ParticleSystem>();
    // World space lets particle positions be compared directly with the target's position.
    system->main.simulationSpace = ParticleSystemSimulationSpace::World;
    // No speed of their own and no automatic emission: the three particles sent out below are the
    // whole set, and their velocity comes from the steering.
    system->main.startSpeed = 0;
    system->main.startLifetime = 5;
    system->emission.rateOverTime = 0;
    auto* steer = emitter->AddComponent<ParticleToTarget>();
    steer->Target = target->transform();
    // acos(-1) is pi, so the angle is about 1.571 radians.
    steer->angle = static_cast<float>(std::acos(-1.0) / 2);  // a quarter turn
    emitter->SetActive(true);
    // Emitted after activation, then one frame gives the particles an age and lets the steering
    // run.
    system->Emit(3);
    Engine::RunFrames(1);

    std::vector<Particle> particles;
    ASSERT_EQ(system->GetParticles(particles), 3);
    for (const Particle& p : particles) {
        // The expected speed grows with age: at age 0.02 the pull is 10 x 0.02 x 10 = 2 along x,
        // which the quarter turn moves to y.
        const float age = p.startLifetime - p.remainingLifetime;
        // (10, 0) x age x 10, turned a quarter about z: straight up. The last one too.
        EXPECT_TRUE(Near(p.velocity, {0, 100 * age, 0})) << p.velocity.x << " " << p.velocity.y;
    }
    // GetParticles fills a separate list, so the edited particle has to be written back. At the
    // target the offset is zero, and so is the steered velocity.
    particles[0].position = {10, 0, 0};
    particles[0].velocity = {};
    system->SetParticles(particles, 3);
    Engine::RunFrames(1);
    system->GetParticles(particles);
    EXPECT_TRUE(Near(particles[0].velocity, {0, 0, 0})) << "a particle at the target stops";
}

TEST_F(DormantComponentsTest, MissileEndsEachLifeWithItsEffectAndKeepsFlying) {
    GameObject* cacheObject = GameObject::Create("Cache");
    auto* cache = cacheObject->AddComponent<EffectCache>();
    // Serves as the template that the cache looks up by object name; it stays switched off itself.
    GameObject* blast = GameObject::Create("Blast");
    blast->SetActive(false);
    cache->effects.emplace_back(blast);

    GameObject* missile = GameObject::Create("Missile");
    auto* effect = missile->AddComponent<ParticleEffect>();
    auto* flight = missile->AddComponent<SimpleMissile>();
    // A life of half a second, with constant speed 6 because acceleration is 0.
    flight->Life = 0.5f;
    flight->OriVelocity = 6;
    flight->Accelaration = 0;
    // The life ends at 0.5 and the timer restarts, leaving about 0.1 on it. The missile has by
    // then gone about 6 x 0.6 = 3.6 units, which is below -3 on z.
    Engine::RunFor(0.6f);  // past one life, with no end effect named
    EXPECT_FALSE(effect->IsActive());
    EXPECT_LT(flight->ElapsedTime, 0.2f) << "the timer starts again";
    EXPECT_LT(missile->transform()->position().z, -3) << "it travels against its forward axis";
    // With no effect named, nothing is released.
    EXPECT_EQ(cacheObject->transform()->childCount(), 0);

    flight->EndEffect = "Blast";
    flight->EffectCache = cache;
    // Another 0.6 seconds contains one more end of life, so one instance appears under the cache.
    Engine::RunFor(0.6f);
    ASSERT_EQ(cacheObject->transform()->childCount(), 1);
    // Released instances are children of the cache and bear the template's name, with no suffix.
    GameObject* released = cacheObject->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(released->activeSelf());
    EXPECT_EQ(released->name(), "Blast");
    // Switching an instance off marks it as free; the next end of life turns it on again and makes
    // no second one.
    released->SetActive(false);
    Engine::RunFor(0.6f);
    EXPECT_EQ(cacheObject->transform()->childCount(), 1) << "a switched-off instance is used again";
    EXPECT_TRUE(released->activeSelf());
    LogCapture log;
    // An unknown name gives null and a warning, not an exception.
    EXPECT_EQ(cache->ReleaseEffect("Smoke", {}), nullptr);
    EXPECT_TRUE(log.Contains("no effect named \"Smoke\"", LogLevel::Warning));
}

TEST_F(DormantComponentsTest, CreditHolderTellsItsCabinetAndSumsBets) {
    GameObject* cabinet = GameObject::Create("Cabinet");
    auto* probe = cabinet->AddComponent<dormanttest::CabinetProbe>();
    GameObject* seat = GameObject::Create("Seat");
    // The seat sits below the cabinet because the credit is sent up the hierarchy to the probe.
    seat->transform()->SetParent(cabinet->transform());
    auto* view = seat->AddComponent<NetworkView>();
    auto* credit = seat->AddComponent<Credit>();
    // Observed at first, so that the Reset further down has something to clear.
    view->observed = credit;

    // Captures from here to the end of the test, including the movie controller's line.
    LogCapture log;
    credit->ChangeCredit(500);
    EXPECT_EQ(credit->credit(), 500u);
    EXPECT_EQ(probe->heard, (std::vector<uint64_t>{500}));
    // This message is logged at error level although nothing has failed.
    EXPECT_TRUE(log.Contains("OnCreditUpdate is 500", LogLevel::Error));

    // The largest value is 2^64 - 1; adding 3 gives 2^64 + 2, which wraps to 2.
    credit->bet[NetworkPlayer{1}] = std::numeric_limits<uint64_t>::max();
    credit->bet[NetworkPlayer{2}] = 3;
    credit->SetTotalBet(999);
    EXPECT_EQ(credit->totalBet(), 2u) << "the sum wraps at 2^64 and the given value is ignored";

    // A timeout replaces the credit of 500 with the amount set aside for it.
    credit->creditForTimeout = 40;
    credit->TimeoutOperation();
    EXPECT_EQ(credit->credit(), 40u);
    credit->Reset();
    EXPECT_EQ(view->observed.Get(), nullptr);
    EXPECT_EQ(view->stateSynchronization, NetworkStateSynchronization::Off);

    auto* movie = seat->AddComponent<MovieController>();
    movie->OnPlayerConnected(NetworkPlayer{3});
    EXPECT_TRUE(log.Contains("GG", LogLevel::Info));
}

// Reset is sent by name, as the engine calls it on a component set up in a scene.
TEST_F(DormantComponentsTest, ARepeaterQuietsItsNetworkView) {
    GameObject* relay = GameObject::Create("Relay");
    auto* view = relay->AddComponent<NetworkView>();
    auto* repeater = relay->AddComponent<Repeater>();
    // Set so that clearing it can be observed.
    view->observed = repeater;
    EXPECT_EQ(repeater->partnerID, "");
    EXPECT_STREQ(Repeater::debugString, "RPCRepeat procedureName: {0}, dataLen: {1}");
    // Sending to the object reaches the repeater without a direct call.
    relay->SendMessage("Reset");
    EXPECT_EQ(view->observed.Get(), nullptr);
    EXPECT_EQ(view->stateSynchronization, NetworkStateSynchronization::Off);
}

TEST_F(DormantComponentsTest, StageRequestsAreBundleRequestsWithTheirStages) {
    // This constructor takes no stage, so the three stage ids stay at NONE.
    StageRequest request("stages/lobby.unity3d", 3, {"LobbyStage.prefab"});
    EXPECT_EQ(request.Sid, SID::NONE);
    EXPECT_EQ(request.OverTargetStage, SID::NONE);
    EXPECT_EQ(request.UnderTargetStage, SID::NONE);
    // The path joins the bundle and the asset, both without their extensions.
    EXPECT_EQ(request.ResPath(), "stages/lobby/LobbyStage");
    EXPECT_EQ(request.Ver(), 3);
    EXPECT_FLOAT_EQ(GameStateEditorSkin{}.featureHighLight.g, 1);
}

TEST_F(DormantComponentsTest, AStageRequestNamesItsStageAndFindsItsParent) {
    // Registers the root by name while no such object exists yet, which sets up the error case
    // below.
    StageManager::Initialize("Canvas", SID::NONE);
    StageRequest request("stages/lobby", SID::LobbyController, 2, nullptr);
    EXPECT_EQ(request.Sid, SID::LobbyController);
    EXPECT_EQ(request.ObjectKeys(), std::vector<std::string>{"LobbyController"});
    EXPECT_EQ(request.Ver(), 2);
    EXPECT_EQ(request.OverTargetStage, SID::NONE);
    // With no parent and no root object there is nowhere to put the stage.
    try {
        (void)request.Parent();
        // Reached only if Parent returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "RequestAddStage : Default Canvas is Null");
    }
    // Created after the failed call and found by the same request, so the root is looked up again
    // on a later call.
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    EXPECT_EQ(request.Parent(), canvas);
    engine::GameObject* own = engine::GameObject::Create("Holder");
    // A parent given to the request wins over the existing root.
    StageRequest placed("stages/lobby", SID::LoginController, 1, own);
    EXPECT_EQ(placed.Parent(), own);
    // The object key comes from the name of the stage id.
    EXPECT_EQ(placed.ObjectKeys(), std::vector<std::string>{"LoginController"});
}

}  // namespace
