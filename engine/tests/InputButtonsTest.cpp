#include "EngineTestSupport.h"
#include "TestFolders.h"

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/runtime/Settings.h"

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// Records what a named button did in each frame.
class ButtonProbe : public Behaviour {
public:
    std::string button;
    std::vector<std::string> seen;

protected:
    void Update() override {
        std::string frame;
        if (Input::GetButtonDown(button)) frame += "down ";
        if (Input::GetButton(button)) frame += "held ";
        if (Input::GetButtonUp(button)) frame += "up ";
        if (!frame.empty()) seen.push_back(frame);
    }
};

class InputButtonsTest : public enginetest::EngineFixture {
protected:
    void TearDown() override {
        Input::SetButtons(std::nullopt);
        Settings::SetDirectory({});
        Input::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(InputButtonsTest, ANamedButtonFollowsAnyOfItsKeys) {
    Input::SetButtons({{{"Jump", {KeyCode::Space, KeyCode::Mouse0}}}});
    auto* probe = GameObject::Create("Probe")->AddComponent<ButtonProbe>();
    probe->button = "Jump";
    Input::InjectKey(KeyCode::Space, true);
    Engine::RunFrames(2);
    Input::InjectMouseButton(0, true);  // a second key while the first is held: no new press
    Engine::RunFrames(1);
    Input::InjectKey(KeyCode::Space, false);
    Engine::RunFrames(1);
    Input::InjectMouseButton(0, false);
    Engine::RunFrames(2);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down held ", "held ", "down held ", "held up ", "up "}));

    EXPECT_TRUE(Input::HasButton("Jump"));
    EXPECT_EQ(Input::ButtonKeys("Jump"), (std::vector<KeyCode>{KeyCode::Space, KeyCode::Mouse0}));
    for (const char* unknown : {"Fire7", "", "jump"}) {  // names are exact; an unknown one reads false
        EXPECT_FALSE(Input::HasButton(unknown)) << unknown;
        EXPECT_FALSE(Input::GetButton(unknown) || Input::GetButtonDown(unknown) || Input::GetButtonUp(unknown));
        EXPECT_TRUE(Input::ButtonKeys(unknown).empty());
    }
}

TEST_F(InputButtonsTest, TheTableComesFromTheSettingsAndAFaultInItIsLoggedNotThrown) {
    EXPECT_EQ(Input::ButtonKeys("Fire1"), (std::vector<KeyCode>{KeyCode::LeftControl, KeyCode::Mouse0}));

    struct Case {
        const char* file;
        std::vector<KeyCode> fire;
        size_t errors;
    };
    const Case cases[] = {
        {R"({"buttons": {"Fire1": ["f1", "no such key", 3]}})", {KeyCode::F1}, 2},
        {R"({"buttons": {"Fire1": "f1"}})", {}, 1},
        {R"({"buttons": []})", {}, 1},
        {"not json", {}, 1},
        {nullptr, {}, 1},  // no file at all
    };
    for (const Case& c : cases) {
        const auto folder = engine::testing::FreshFolder("input-settings");
        if (c.file) std::ofstream(folder / "input.json") << c.file;
        Settings::SetDirectory(folder);
        Input::SetButtons(std::nullopt);
        std::vector<std::string> errors;
        const int sink = Log::AddSink([&](const LogRecord& r) {
            if (r.level == LogLevel::Error) errors.push_back(r.message);
        });
        EXPECT_EQ(Input::ButtonKeys("Fire1"), c.fire) << (c.file ? c.file : "(none)");
        EXPECT_FALSE(Input::GetButtonDown("Fire1"));
        EXPECT_EQ(errors.size(), c.errors) << (c.file ? c.file : "(none)");
        Log::RemoveSink(sink);
        std::filesystem::remove_all(folder);
    }
}

TEST_F(InputButtonsTest, TheConsolePressesANamedButtonByItsFirstKey) {
    Input::SetButtons({{{"Jump", {KeyCode::Space}}}});
    auto* probe = GameObject::Create("Probe")->AddComponent<ButtonProbe>();
    probe->button = "Jump";
    std::ostringstream out;
    ConsolePresenter presenter(out);
    presenter.Execute("key Jump");
    presenter.Execute("key Leap");
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down held ", "up "}));
    EXPECT_NE(out.str().find("key Leap: unknown key"), std::string::npos) << out.str();
}

TEST_F(InputButtonsTest, ARayMeetsTheNearestEnabledBoxOutsideItsOrigin) {
    auto box = [](const char* name, Vector3 at, Vector3 size) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* collider = object->AddComponent<Collider>();
        collider->size = size;
        return collider;
    };
    box("Button", {0, 0, 0}, {100, 40, 1});
    Collider* dialog = box("Dialog", {10, 200, 0}, {300, 100, 1});
    Collider* far = box("Far", {0, 500, 0}, {10, 10, 1});
    box("Aside", {400, 200, 0}, {10, 10, 1});
    GameObject* point = GameObject::Create("Point");  // a collider without a size blocks nothing
    point->transform()->SetPosition({0, 100, 0});
    point->AddComponent<Collider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.collider, dialog) << "the button's own box holds the origin and is passed";
    EXPECT_FLOAT_EQ(hit.distance, 150);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 149));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, -1, 0}));

    dialog->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 2, 0}, hit));
    EXPECT_EQ(hit.collider, far);
    far->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}));

    dialog->SetEnabled(true);  // a scaled parent scales the box
    dialog->transform()->SetLocalScale({0.01f, 1, 1});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(Physics::Raycast({10, 0, 0}, {0, 1, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0})) << "no direction, no hit";
}

}  // namespace
