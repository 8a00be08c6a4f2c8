/*
 * Drives a GameCamera rig through shakes, a scene load, copying, disabling and a sub view, then
 * checks an animated jitter and a gyroscope tilt. The fixture fills an inactive rig with three
 * cameras and a shake table, wakes it and puts a SettleLog on the shared bus. A shake starts from
 * StartShake or from a bus request whose type was first stored in the shared CameraProxy, and runs
 * as frames advance. The log keeps the rig's position at each completion message, so a test can
 * tell how often shakes ended and whether the rig was home by then.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/assets/SceneFile.h"
#include "engine/input/Gyroscope.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LayerMask.h"
#include "engine/runtime/Random.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/GameCameraMediator.h"
#include "slot/framework/ui/GyroscopeController.h"
#include "slot/framework/ui/ObjShakeWithAnimation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace GameCameraFixture {

// Where the rig stood each time a shake reported that it settled.
struct SettleLog {
    // Must be set before the log goes on the bus, because the handler reads it without a null
    // check.
    engine::Transform* rig = nullptr;
    std::vector<engine::Vector3> settledAt;
    void OnShakeComplete() { settledAt.push_back(rig->localPosition()); }
};

}  // namespace GameCameraFixture

// Binds the method to the completion message, which is why the fixture can hand the bus a bare
// pointer to the log.
ENGINE_TYPE(GameCameraFixture::SettleLog, "GameCameraFixture.SettleLog") {
    type.Method("OnShakeComplete", &GameCameraFixture::SettleLog::OnShakeComplete,
                {MessageListenerAttribute(Korvane::Slot::CameraEvent::ON_SHAKE_COMPLETE)});
}

namespace {

using namespace Korvane::Slot;
using engine::Vector3;

// Angle, noise and damping are the same for each entry, so the table's entries differ just in
// strength, speed and duration.
Korvane::ShakeData Data(float strength, float minSpeed, float maxSpeed, float duration, float rotationPercent = 0.5f) {
    Korvane::ShakeData data;
    data.angle = 30;
    data.strength = strength;
    data.minSpeed = minSpeed;
    data.maxSpeed = maxSpeed;
    data.duration = duration;
    data.noisePercent = 0.3f;
    data.dampingPercent = 0.5f;
    data.rotationPercent = rotationPercent;
    return data;
}

float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

// Variadic because a braced position holds commas: EXPECT_AT(p, 0, 0, -20) compares p with
// Vector3{0, 0, -20}. The expression's text is streamed since a bare distance would not say which
// object was off, and a caller may stream more after it.
#define EXPECT_AT(actual, ...) EXPECT_LT(Distance(actual, Vector3{__VA_ARGS__}), 1e-4f) << #actual

// A rig of a game, a background and a UI camera under one GameCamera, at 60 frames a second.
class GameCameraTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        // A fixed step turns durations into frame counts: the half-second shakes below span 30
        // frames.
        engine::Engine::UseManualClock(1.0f / 60);
        // The test of the shared random source builds its own generator with this same seed, so
        // the two numbers must change together.
        engine::Random::Global().SetSeed(7);
        // The name has to exist before the rig wakes, as the UI camera's mask is expected to be
        // bit 8.
        engine::LayerMask::SetLayerName(8, "SlotGameUI");
        bus = Shared<IListener>();
        rigObject = engine::GameObject::Create("CameraRig");
        // Kept inactive until the cameras and the table are assigned, so the rig does not wake
        // with empty fields.
        rigObject->SetActive(false);
        rigObject->transform()->SetLocalPosition(home);
        rigObject->transform()->SetLocalEulerAngles(homeAngles);
        game = MakeCamera("GameCam", rigObject, {0, 0, -10});
        background = MakeCamera("BgCam", rigObject, {0, 0, -20});
        ui = MakeCamera("UICam", rigObject, {0, 0, -30});
        rig = rigObject->AddComponent<GameCamera>();
        rig->gameCam = game;
        rig->bgCam = background;
        rig->uiCam = ui;
        // A shake type is an index into this list: 0 hits, 1 has no speed, 2 no duration, 3 no
        // strength. Type 4 is the first one out of range, so adding or reordering entries changes
        // what the tests below request.
        auto table = std::make_shared<Korvane::CameraShakeSetting>();
        table->setting = {{"hit", Data(0.5f, 5, 20, 0.5f)},
                          {"still", Data(0.5f, 0, 0, 0.5f)},
                          {"instant", Data(0.5f, 5, 20, 0)},
                          {"none", Data(0, 5, 20, 0.5f)}};
        rig->cameraShakeSetting = table;
        rigObject->SetActive(true);
        settled.rig = rigObject->transform();
        bus->AddListener(&settled);
    }
    void TearDown() override {
        // The log leaves the bus before the rig is destroyed, since its handler reads the rig's
        // transform.
        bus->RemoveListener(&settled);
        for (engine::GameObject* object : {rigObject, subObject})
            if (object) engine::Object::DestroyImmediate(object);
        // Layer names are static state and would otherwise carry over into the next test.
        engine::LayerMask::Reset();
        SlotSceneFixture::TearDown();
    }
    // The position is set in world space after parenting, so {0, 0, -10} holds even though the rig
    // itself stands at (1, 2, -5).
    static engine::Camera* MakeCamera(const std::string& name, engine::GameObject* parent, const Vector3& position) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform());
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographic = true;
        object->AddComponent<CameraFit>();
        return camera;
    }
    Vector3 Position() const { return rigObject->transform()->localPosition(); }
    // Runs until the shake settles; false when it has not within ten seconds.
    bool Settle() {
        // The limit makes a shake that never ends a failed assertion instead of a hang.
        return engine::Engine::RunUntil([&] { return !rig->isShaking(); }, engine::RunLimit::Seconds(10));
    }

    // Neither the home position nor the home angle is zero, so a shake that reset the rig to the
    // origin instead of restoring it would be caught.
    const Vector3 home{1, 2, -5};
    const Vector3 homeAngles{0, 0, 5};
    std::shared_ptr<IListener> bus;
    engine::GameObject* rigObject = nullptr;
    engine::GameObject* subObject = nullptr;
    engine::Camera *game = nullptr, *background = nullptr, *ui = nullptr;
    engine::Ref<GameCamera> rig;
    GameCameraFixture::SettleLog settled;
};

TEST_F(GameCameraTest, TheDampingCurveRunsFromOneAtTheStartToZeroAtTheEnd) {
    struct Case {
        float x, d, expected;
    } cases[] = {{0, 0, 1},  {0, 0.5f, 1},         {0, 1, 1},
                 {-1, 0, 1}, {0.5f, 0, 0.421875f}, {1, 0, 0},
                 {1, 1, 0},  {2, 0.3f, 0},         {0.5f, 1, std::pow(1 - std::pow(0.5f, 0.25f), 3.0f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " d " << c.d);
        EXPECT_NEAR(GameCamera::DampingCurve(c.x, c.d), c.expected, 1e-6f);
    }
}

TEST_F(GameCameraTest, AShakeRequestedOnTheBusMovesTheRigAndSettlesExactlyWhereItBegan) {
    // The fixture sets no masks and leaves the fits alone, so these values come from the rig
    // waking up.
    EXPECT_EQ(game->cullingMask, engine::LayerMask::GetMask({"Default", "UI"}));
    EXPECT_EQ(ui->cullingMask, 1 << 8);
    EXPECT_FALSE(rig->gameCamFit->enabled()) << "the rig places its cameras itself";
    EXPECT_AT(rig->bgCamPos, 0, 0, -20);

    // The broadcast carries no argument, so the type has to be in the proxy before the request
    // goes out.
    Shared<CameraProxy>()->SetShakeType(0);
    bus->Broadcast(CameraEvent::REQUEST_SHAKE);
    ASSERT_TRUE(rig->isShaking());
    float farthest = 0;
    int frames = 0;
    // The frame cap stands for ten seconds and keeps a shake that never settles from looping
    // forever.
    while (rig->isShaking() && frames < 600) {
        engine::Engine::RunFrames(1);
        ++frames;
        farthest = std::max(farthest, Distance(Position(), home));
    }
    EXPECT_GT(farthest, 0.2f) << "it did shake";
    EXPECT_LE(farthest, 0.5f + 1e-4f) << "never beyond its strength";
    EXPECT_GE(frames, 30) << "it fades over its half second";
    ASSERT_EQ(settled.settledAt.size(), 1u);
    // Exact equality is intended: the log reads the position during the message, so the rig has to
    // be restored before completion is announced, not in a later frame.
    EXPECT_EQ(settled.settledAt[0], home) << "reported only once back home";
    EXPECT_EQ(Position(), home);
    // Compared as rotations because one rotation can be written with different Euler angles, such
    // as 5 and 365 degrees.
    const Vector3 angles = rigObject->transform()->localEulerAngles();
    EXPECT_NEAR(engine::Quaternion::Angle(engine::Quaternion::Euler(angles), engine::Quaternion::Euler(homeAngles)), 0,
                1e-3f);
}

TEST_F(GameCameraTest, ASecondShakeGoesOnFromWhereTheFirstLeftTheRigAndOnlyItReportsSettling) {
    rig->StartShake(0);
    // Six frames are a tenth of a second, well inside the half-second shake, so the restart below
    // interrupts a shake that is still running.
    engine::Engine::RunFrames(6);
    const Vector3 midway = Position();
    ASSERT_GT(Distance(midway, home), 0.01f);
    rig->StartShake(0);
    EXPECT_LT(Distance(Position(), midway), 0.5f) << "no jump back home at the restart";
    ASSERT_TRUE(Settle());
    // A shake replaced by another stays silent. This differs from one cut off by disabling the
    // rig, which does report its end.
    ASSERT_EQ(settled.settledAt.size(), 1u);
    // Were the second shake to take its own starting point as home, the rig would come to rest at
    // midway and drift further with each restart.
    EXPECT_EQ(Position(), home) << "home is where the first shake began";
}

TEST_F(GameCameraTest, ShakesThatCannotMoveOrHaveNoTimeStillSettleAndBadRequestsPlayNothingButReportTheirEnd) {
    for (int type : {1, 2, 3}) {  // no speed, no duration, no strength
        SCOPED_TRACE(type);
        // Cleared on each pass so that the count of one belongs to this type alone.
        settled.settledAt.clear();
        rig->StartShake(type);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(settled.settledAt.size(), 1u);
        EXPECT_EQ(Position(), home);
    }

    // A request the table cannot play is over at once: whoever waits for the shake goes on.
    engine::LogCapture log;
    settled.settledAt.clear();
    // Both sides of the range are tried: 4 is one past the last entry and -1 is below the first.
    // Each call ends at once with its own report, which gives the two entries at home checked
    // below.
    rig->StartShake(4);
    rig->StartShake(-1);
    EXPECT_FALSE(rig->isShaking());
    EXPECT_TRUE(log.Contains("shake type 4 is not in the shake table of 4", engine::LogLevel::Error));
    EXPECT_EQ(settled.settledAt, (std::vector<Vector3>{home, home}));
    rig->testShakeIndex = 4;
    rig->TestShake();
    EXPECT_TRUE(log.Contains("Over CameraShakeSetting Length", engine::LogLevel::Warning));
    rig->cameraShakeSetting = nullptr;
    Shared<CameraProxy>()->SetShakeType(0);
    bus->Broadcast(CameraEvent::REQUEST_SHAKE);
    EXPECT_TRUE(log.Contains("CAMERA SHAKE SETTING IS NULL!, Please setup shake setting.", engine::LogLevel::Warning));
    EXPECT_FALSE(rig->isShaking());
    // Two reports come from the StartShake calls above, and the out-of-range TestShake and the
    // request without a table add just one between them.
    EXPECT_EQ(settled.settledAt.size(), 3u);
}

TEST_F(GameCameraTest, AShakeDrawsFromItsOwnSourceAndLeavesTheSharedSourcesDrawsAsTheyWere) {
    // A twin generator started from the same seed. If a shake took even one draw from the shared
    // source, the two sequences would be out of step afterwards, so two successive draws are
    // compared.
    engine::Random expected(7);  // the shared source as the fixture seeded it
    std::vector<Vector3> firstPath;
    engine::Engine::RunFrames(1);  // both shakes start with a frame's time behind them
    rig->StartShake(0);
    while (rig->isShaking() && firstPath.size() < 600) {
        engine::Engine::RunFrames(1);
        firstPath.push_back(Position());
    }
    EXPECT_EQ(engine::Random::Global().NextUInt32(), expected.NextUInt32()) << "a shake takes no shared draw";
    EXPECT_EQ(engine::Random::Global().NextUInt32(), expected.NextUInt32());

    // Another rig of the same table shakes the same way, whatever the shared source dealt before.
    engine::Random::Global().SetSeed(99);
    // Copied after the first shake has settled, so the copy starts from the same home position and
    // the two paths can be compared value for value.
    engine::GameObject* copy = engine::Object::Instantiate(*rigObject);
    auto* other = copy->GetComponent<GameCamera>();
    std::vector<Vector3> secondPath;
    other->StartShake(0);
    while (other->isShaking() && secondPath.size() < 600) {
        engine::Engine::RunFrames(1);
        secondPath.push_back(copy->transform()->localPosition());
    }
    engine::Object::DestroyImmediate(copy);
    EXPECT_EQ(secondPath, firstPath);
}

TEST_F(GameCameraTest, ASceneFileWritesTheShakeTableInlineAndEachLoadMakesItsOwn) {
    // The camera references name children that appear later in the text, so they can be resolved
    // only once those children exist. The UI camera and noisePercent are left out on purpose: a
    // rig loads without the first, and the second shows a default.
    const engine::SceneFile scene = engine::SceneFile::ParseScene(R"({"objects": [{"name": "Cameras",
        "transform": {"localPosition": [0, 0, -10]}, "components": [{"type": "Korvane.Slot.GameCamera", "fields": {
            "gameCam": {"ref": "Cameras/Game", "component": "engine.Camera"},
            "bgCam": {"ref": "Cameras/Background", "component": "engine.Camera"},
            "cameraShakeSetting": {"setting": [
                {"Note": "Thud", "Data": {"angle": 90, "strength": 0.4, "maxSpeed": 10, "minSpeed": 3,
                                          "duration": 0.5, "dampingPercent": 0.5}}]}}}],
        "children": [{"name": "Game", "components": [{"type": "engine.Camera"}, {"type": "CameraFit"}]},
                     {"name": "Background", "components": [{"type": "engine.Camera"}, {"type": "CameraFit"}]}]}]})",
                                                                  "resources/scenes/Cameras.scene.json");
    std::vector<engine::GameObject*> loads;
    // One parsed scene is built twice, to show that the parsed form is not used up and that the
    // results do not share a table.
    for (int load = 0; load < 2; ++load) {
        const std::vector<engine::GameObject*> roots = scene.Build();
        ASSERT_EQ(roots.size(), 1u);
        loads.push_back(roots[0]);
    }
    auto* camera = loads[0]->GetComponent<GameCamera>();
    ASSERT_TRUE(camera->cameraShakeSetting);
    ASSERT_EQ(camera->cameraShakeSetting->setting.size(), 1u);
    const Korvane::ShakeSetting& thud = camera->cameraShakeSetting->setting[0];
    EXPECT_EQ(thud.Note, "Thud");
    EXPECT_FLOAT_EQ(thud.Data.angle, 90);
    EXPECT_FLOAT_EQ(thud.Data.minSpeed, 3);
    EXPECT_FLOAT_EQ(thud.Data.noisePercent, 0) << "a field not written keeps its default";
    // Compares the pointers, not the contents: a shared table would let a change to one rig's
    // settings show up in the other.
    EXPECT_NE(loads[1]->GetComponent<GameCamera>()->cameraShakeSetting, camera->cameraShakeSetting);
    EXPECT_FALSE(camera->gameCamFit->enabled()) << "the rig found its cameras' fits";

    camera->StartShake(0);
    // The current setting is non-null only while a shake runs, so it is checked here before being
    // dereferenced and expected to be null after the shake settles.
    ASSERT_TRUE(camera->shakingSetting());
    EXPECT_EQ(camera->shakingSetting()->Note, "Thud");
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !camera->isShaking(); }, engine::RunLimit::Seconds(10)));
    EXPECT_EQ(camera->shakingSetting(), nullptr);
    EXPECT_EQ(loads[0]->transform()->localPosition(), (Vector3{0, 0, -10})) << "settled where the scene put it";
    for (engine::GameObject* root : loads) engine::Object::DestroyImmediate(root);
}

TEST_F(GameCameraTest, ACopyOfAShakingRigStartsAtRest) {
    rig->StartShake(0);
    engine::Engine::RunFrames(3);
    // The copy is made in the middle of a shake, when the original's running state could be
    // carried over with its fields.
    engine::GameObject* copy = engine::Object::Instantiate(*rigObject);
    auto* copied = copy->GetComponent<GameCamera>();
    EXPECT_FALSE(copied->isShaking());
    EXPECT_FALSE(copied->currentShakeCoroutine);
    engine::Object::DestroyImmediate(copy);
    // The copy is gone before the original finishes, so this also shows that destroying it leaves
    // the original's shake alone.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Position(), home) << "the original's shake ran on";
}

TEST_F(GameCameraTest, ADisabledRigHearsNoRequestAndAShakeCutOffPutsItBack) {
    rig->StartShake(0);
    engine::Engine::RunFrames(5);
    ASSERT_NE(Position(), home);
    rigObject->SetActive(false);
    // No frame runs after the rig is switched off, so the restore and the report have to happen
    // within SetActive itself.
    EXPECT_EQ(Position(), home);
    EXPECT_FALSE(rig->isShaking());
    EXPECT_EQ(settled.settledAt, std::vector<Vector3>{home}) << "a shake cut off still ends";
    // The log is taken off so that the result of Broadcast speaks for the rig alone, as it tells
    // whether a handler heard the message.
    bus->RemoveListener(&settled);
    EXPECT_FALSE(bus->Broadcast(CameraEvent::REQUEST_SHAKE)) << "no handler is left bound";
    bus->AddListener(&settled);
    rigObject->SetActive(true);
    bus->Broadcast(CameraEvent::REQUEST_SHAKE);
    EXPECT_TRUE(rig->isShaking());
}

TEST_F(GameCameraTest, AFeatureScenesSubViewLendsItsPlacementWhileEnabledAndShakesGoOnAfterItLeaves) {
    subObject = engine::GameObject::Create("SubCameras");
    engine::Camera* subGame = MakeCamera("SubGame", subObject, {5, 6, -10});
    engine::Camera* subBg = MakeCamera("SubBg", subObject, {7, 8, -20});
    engine::Camera* subUi = MakeCamera("SubUi", subObject, {9, 9, -30});
    subGame->GetComponent<CameraFit>()->SetVerticalSize(7.5f);
    // Set to a value unlike the fit's 7.5, so that finding 7.5 later proves that the fit ran and
    // overwrote it.
    subGame->orthographicSize = 1;
    subObject->SetActive(false);  // the feature scene fills the view's fields before it wakes
    auto* sub = subObject->AddComponent<SubGameCameraView>();
    sub->gameCam = subGame;
    sub->bgCam = subBg;
    sub->uiCam = subUi;
    sub->gameCamFit = subGame->GetComponent<CameraFit>();
    subObject->SetActive(true);
    EXPECT_FALSE(subGame->enabled()) << "a sub view's cameras never draw";
    EXPECT_FALSE(sub->gameCamFit->enabled());
    EXPECT_FLOAT_EQ(subGame->orthographicSize, 7.5f) << "its fit ran once when it was enabled";
    // The lent view reaches the rig's own cameras: they take the sub cameras' size and world
    // positions, while the sub cameras stay off.
    EXPECT_FLOAT_EQ(game->orthographicSize, 7.5f);
    EXPECT_AT(game->transform()->position(), 5, 6, -10);
    EXPECT_AT(background->transform()->position(), 7, 8, -20);
    EXPECT_AT(ui->transform()->position(), 9, 9, -30);
    EXPECT_AT(rig->gameCamPos, 5, 6, -10);

    // With the rig away and only the sub view here, a request plays nothing and is over at once.
    rigObject->SetActive(false);
    settled.settledAt.clear();
    // True although the rig is inactive, which shows that the sub view itself answers the request
    // and reports the end.
    EXPECT_TRUE(bus->Broadcast(CameraEvent::REQUEST_SHAKE));
    EXPECT_EQ(settled.settledAt.size(), 1u);
    rigObject->SetActive(true);

    subObject->SetActive(false);
    EXPECT_AT(game->transform()->position(), 5, 6, -10);  // the lent placement was recorded as the rig's
    // Position and size part ways when the sub view leaves: the lent position stays, but the size
    // goes from 7.5 back to 5.
    EXPECT_FLOAT_EQ(game->orthographicSize, 5) << "the rig's own fit again";
    Shared<CameraProxy>()->SetShakeType(0);
    bus->Broadcast(CameraEvent::REQUEST_SHAKE);
    EXPECT_TRUE(rig->isShaking()) << "the sub view leaving does not silence the rig";
}

TEST_F(GameCameraTest, AnAnimatedJitterKeepsItsFieldsAndStaysWithinItsRange) {
    auto* jitter = rigObject->AddComponent<ObjShakeWithAnimation>();
    jitter->objPosition = {1, 1, 1};
    jitter->objRotation = {0, 0, 30};
    jitter->objScale = {2, 2, 2};
    engine::Engine::RunFrames(1);
    // The fields are written to the transform even before startShake is set, replacing the rig's
    // home position.
    EXPECT_EQ(Position(), (Vector3{1, 1, 1}));
    EXPECT_EQ(rigObject->transform()->localScale(), (Vector3{2, 2, 2}));
    jitter->startShake = true;
    jitter->shakeRange = 0.25f;
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        engine::Engine::RunFrames(1);
        const Vector3 p = Position();
        // The jitter is centred on objPosition, so x and y stay between 0.75 and 1.25 while z does
        // not move at all.
        EXPECT_LE(std::fabs(p.x - 1), 0.25f);
        EXPECT_LE(std::fabs(p.y - 1), 0.25f);
        EXPECT_EQ(p.z, 1);
        moved = moved || p != Vector3{1, 1, 1};
    }
    // Needed because an object that stood still would pass each range check above.
    EXPECT_TRUE(moved);
}

TEST_F(GameCameraTest, TheTiltFollowsTheGyroscopeAndStopsExactlyAtItsBounds) {
    engine::GameObject* layer = engine::GameObject::Create("Parallax");
    layer->transform()->SetLocalPosition({0.9f, 0.5f, 3});
    auto* tilt = layer->AddComponent<GyroscopeController>();
    tilt->MaxPos = {1, 1};
    tilt->MinPos = {-1, -1};
    tilt->smoothSpeed = 1;
    // The cases run in order on one layer, each starting where the last one ended. A turn about y
    // moves x the opposite way and a turn about x moves y the same way; with smoothSpeed 1 the
    // full rate is applied in one frame, not scaled by frame time. Depth stays at 3.
    struct Case {
        Vector3 rate;
        Vector3 expected;
    } cases[] = {
        {{0, -0.5f, 0}, {1, 0.5f, 3}},      // 0.9 + 0.5 stops at 1
        {{0, 0.25f, 0}, {0.75f, 0.5f, 3}},  // within the bounds, the whole step
        {{-2, 0, 0}, {0.75f, -1, 3}},       // 0.5 - 2 stops at -1
        {{0, 0, 9}, {0.75f, -1, 3}},        // turning about the view axis moves nothing
    };
    // A zero rate for the first frame lets the component start, and switch the sensor on, without
    // moving the layer before the first case.
    engine::Gyroscope::InjectRotationRate({});
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(engine::Gyroscope::enabled()) << "switched on when it starts";
    for (const Case& c : cases) {
        engine::Gyroscope::InjectRotationRate(c.rate);
        engine::Engine::RunFrames(1);
        EXPECT_EQ(layer->transform()->localPosition(), c.expected);
    }
    EXPECT_FLOAT_EQ(tilt->posX, 0);
    engine::Object::DestroyImmediate(layer);
}

}  // namespace
