/*
 * Checks the strict mode that notes content lookups which found nothing, each with its kind, name
 * and the source line that asked. The fixture turns the mode on with an empty list, tests make
 * failing lookups or read references a scene left unset, and Listed() turns the noted misses into
 * lines to compare. A table of intended misses then decides which ones are reported as warnings
 * and which only as information. The list and the mode are shared state, so they are cleared
 * around each test.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/StrictContent.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tests/TestFolders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace strictcontenttest {

// A step of a panel's: reads the pieces its scene is to give it.
class Panel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> badge;
    // Left out of the scene but filled in by Awake before anyone reads it, so it must not count as
    // a miss.
    engine::Ref<engine::GameObject> found;

protected:
    // Finds for itself what the scene may leave unset.
    void Awake() override { found = gameObject(); }
};

}  // namespace strictcontenttest

// The field names given here are the keys the scene's JSON uses and the names a miss shows, as in
// StrictPanel.hint.
ENGINE_TYPE(strictcontenttest::Panel, "Fixture.StrictPanel") {
    type.Base<engine::Behaviour>()
        .Field("title", &strictcontenttest::Panel::title)
        .Field("hint", &strictcontenttest::Panel::hint)
        .Field("badge", &strictcontenttest::Panel::badge)
        .Field("found", &strictcontenttest::Panel::found);
}

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::StrictContent;

class StrictContentTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is emptied before the mode goes on, so a test starts with no misses from
        // earlier code.
        StrictContent::Reset();
        StrictContent::Enable(true);
    }
    void TearDown() override {
        // The mode goes off first, so that nothing done by the rest of the teardown is noted.
        StrictContent::Enable(false);
        StrictContent::Reset();
        // One test registers this builder; left in place, it would make "Later" loadable in the
        // tests after it.
        SceneManager::UnregisterBuilder("Later");
        EngineFixture::TearDown();
    }

    // Gives one line per miss, as "scene Nowhere @ engine/tests/StrictContentTest.cpp:218", in the
    // order the list holds them.
    static std::vector<std::string> Listed() {
        std::vector<std::string> lines;
        for (const StrictContent::Miss& miss : StrictContent::Misses())
            lines.push_back(miss.kind + " " + miss.name + " @ " + miss.file + ":" + std::to_string(miss.line));
        return lines;
    }
};

TEST_F(StrictContentTest, ALookupThatNeverFindsIsOneMissAtItsPlaceAndAPollThatFindsIsNone) {
    GameObject* root = GameObject::Create("Root");
    GameObject::Create("Child")->transform()->SetParent(root->transform(), false);

    // clang-format off
    const int never = __LINE__; for (int i = 0; i < 3; ++i) EXPECT_FALSE(SceneManager::CanLoad("Nowhere"));
    // clang-format on
    for (int frame = 0; frame < 3; ++frame) {
        // Frames 0 and 1 fail and frame 2 finds the scene: a poll that succeeds in the end must
        // leave no miss behind, so "Later" is absent from the list below.
        if (frame == 2) SceneManager::RegisterBuilder("Later", [](engine::Scene&) {});
        (void)SceneManager::CanLoad("Later");
    }
    // clang-format off
    const int path = __LINE__; EXPECT_EQ(root->transform()->Find("Missing/Child"), nullptr);
    // clang-format on
    EXPECT_NE(GameObject::Find("Root/Child"), nullptr);
    // clang-format off
    const int text = __LINE__; EXPECT_FALSE(engine::Resources::LoadText("no/such/text"));
    // clang-format on

    const std::string here = "engine/tests/StrictContentTest.cpp:";
    // The three failed polls on one line count once. A Find relative to a transform is listed
    // under the full path, so Missing/Child asked of Root becomes Root/Missing/Child.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"scene Nowhere @ " + here + std::to_string(never),
                                                  "object Root/Missing/Child @ " + here + std::to_string(path),
                                                  "resource no/such/text @ " + here + std::to_string(text)}));
}

TEST_F(StrictContentTest, TheModeOffALookupSetAsideAndTheEnginesOwnLookupsNoteNothing) {
    StrictContent::Enable(false);
    (void)SceneManager::CanLoad("Nowhere");
    // Turning the mode on must not bring back the lookup made while it was off.
    StrictContent::Enable(true);
    {
        // Lookups are set aside while this object lives, so its block bounds what goes unnoted.
        StrictContent::Aside aside;
        (void)SceneManager::CanLoad("Nowhere");
    }
    EXPECT_TRUE(Listed().empty());

    // The object lookup by path walks the root's transform inside the engine: one note, the program's.
    GameObject::Create("Root");
    EXPECT_EQ(GameObject::Find("Root/Gone"), nullptr);
    const std::vector<StrictContent::Miss> misses = StrictContent::Misses();
    // Stops the test here if the list is empty, since the next line indexes into it.
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_EQ(misses[0].name, "Root/Gone");
}

TEST_F(StrictContentTest, AReferenceTheSceneLeftUnsetIsAMissWhereAStepReadsIt) {
    // Covers the cases of a reference: title points at an object, badge is null outright, hint and
    // found are not mentioned.
    constexpr const char* kScene = R"({"objects": [{"name": "Board", "children": [{"name": "Panel",
        "components": [{"type": "Fixture.StrictPanel", "fields": {"title": {"ref": "Board"}, "badge": null}}]}]}]})";
    // Builds the scene anew and returns its Panel, or null if no Board came of it; the test calls
    // it once with the mode on and once with it off.
    const auto build = [&] {
        engine::SceneFile::ParseScene(kScene, "test:Board", "test").Build();
        GameObject* board = GameObject::Find("Board");
        return board ? board->transform()->Find("Panel")->gameObject()->GetComponent<strictcontenttest::Panel>()
                     : nullptr;
    };
    strictcontenttest::Panel* panel = build();
    ASSERT_NE(panel, nullptr);
    // clang-format off
    EXPECT_NE(panel->title.Get(), nullptr); EXPECT_NE(panel->found.Get(), nullptr);
    // The line number is taken on the very line that reads the field, because a miss is placed by
    // line; splitting the statements would break the comparison.
    const int hint = __LINE__; for (int i = 0; i < 2; ++i) EXPECT_FALSE(panel->hint);
    // An explicit null in the scene counts as unset just as a missing field does.
    const int badge = __LINE__; EXPECT_EQ(panel->badge.Get(), nullptr);
    // clang-format on
    // A copy of the mark is the same piece left unset; a piece the program sets itself is no miss.
    const engine::Ref<GameObject> copy = panel->badge;
    // Assigning from code clears the mark left by the scene, so the read that follows is not
    // listed although the reference is still empty.
    panel->badge = nullptr;
    EXPECT_FALSE(panel->badge);
    // clang-format off
    const int copied = __LINE__; EXPECT_FALSE(copy);
    // clang-format on

    const std::string here = " @ engine/tests/StrictContentTest.cpp:";
    const std::string place = " of Board/Panel in test:Board";
    // hint is read twice on one line and listed once; badge is listed twice because the field and
    // its copy are read on different lines. The scene object and its source are named too.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"field StrictPanel.hint" + place + here + std::to_string(hint),
                                                  "field StrictPanel.badge" + place + here + std::to_string(badge),
                                                  "field StrictPanel.badge" + place + here + std::to_string(copied)}));

    // Built with the mode off, nothing is marked: a player's reads cost a test of the handle only.
    engine::Object::DestroyImmediate(GameObject::Find("Board"));
    StrictContent::Reset();
    StrictContent::Enable(false);
    // The earlier Board was destroyed first, so the lookup in build() reaches the new one.
    panel = build();
    ASSERT_NE(panel, nullptr);
    // The mode is on again for the read but was off for the build: marking happens at build time,
    // so nothing is noted.
    StrictContent::Enable(true);
    EXPECT_FALSE(panel->hint);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(StrictContentTest, TheTableOfIntendedMissesKeepsWhatItListsOffTheWarnings) {
    (void)SceneManager::CanLoad("Meant");
    (void)SceneManager::CanLoad("Unmeant");
    EXPECT_EQ(GameObject::Find("Slot7/Icon"), nullptr);
    EXPECT_EQ(GameObject::Find("Slot7/Label"), nullptr);
    const std::filesystem::path table = engine::testing::FreshFolder("strict") / "intended.txt";
    std::ofstream(table)
        << "# what the program asks for and nothing answers\n"
           "scene | Meant | engine/tests/StrictContentTest.cpp | no title ships it\n"
           "object | Slot*/Icon | engine/tests/StrictContentTest.cpp | the slots come later  # comment\n"
           "scene | Unmeant | engine/tests/ElsewhereTest.cpp | another place's\n";
    const std::vector<StrictContent::Intended> intended = StrictContent::ReadTable(table);
    // The heading line that starts with # is skipped and gives no entry.
    ASSERT_EQ(intended.size(), 3u);
    // The comment after the reason is cut off together with the spaces before it.
    EXPECT_EQ(intended[1].reason, "the slots come later");

    engine::LogCapture log;
    // Returns how many misses no row covers: Slot7/Label has no row, and the row for Unmeant names
    // another source file.
    EXPECT_EQ(StrictContent::Report(intended), 2u);
    EXPECT_TRUE(
        log.Contains("missing scene \"Unmeant\" at engine/tests/StrictContentTest.cpp:", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("intended scene \"Meant\"", engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains("intended object \"Slot7/Icon\"", engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains("missing object \"Slot7/Label\"", engine::LogLevel::Warning));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);

    struct Bad {
        const char* line;
    };
    // The first line has only three cells; the second has four, but its name is blank.
    for (const Bad bad :
         {Bad{"scene | Meant | engine/tests/StrictContentTest.cpp\n"}, Bad{"scene | | a.cpp | why\n"}}) {
        SCOPED_TRACE(bad.line);
        // The temporary stream closes at the end of this statement, so the table is fully written
        // before it is read. The bad line comes second, hence the ":2:" expected in the message.
        std::ofstream(table) << "# header\n" << bad.line;
        try {
            (void)StrictContent::ReadTable(table);
            ADD_FAILURE() << "a line without its four cells was read";
        } catch (const std::runtime_error& failure) {
            EXPECT_NE(std::string(failure.what()).find(table.string() + ":2:"), std::string::npos) << failure.what();
        }
    }
}

}  // namespace
