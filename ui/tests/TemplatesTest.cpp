/*
 * Loads a table of built-in prefabs by path and looks up the child paths listed for each, so a
 * renamed template or part shows up as a failed lookup.
 */
#include "ui/core/ResourcePrefabs.h"

#include "engine/object/Transform.h"
#include "engine/tests/EngineTestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class TemplatesTest : public enginetest::EngineFixture {};

// The built-in templates load and hold the objects their users look up by name.
TEST_F(TemplatesTest, BuiltInTemplatesLoadWithTheirNamedParts) {
    struct Case {
        const char* path;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"prefabs/Message/MessageNormal", {"Title", "Content", "EnterBtn/EnterText", "CancalBtn/CancalText"}},
        {"prefabs/Message/MessagePopText", {"Content"}},
        {"prefabs/GlobalMouseSpark/GlobalMouseSpark", {}},
        {"prefabs/Mask/EmptyMask", {}},
        {"prefabs/Mask/LoadingSmallMask", {"ProgressBar", "CancelDownloadBtn"}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<GameObject> prefab = ResourcePrefabs::Load(c.path);
        // A failed load ends the test here, because the lookups below dereference the prefab.
        ASSERT_TRUE(prefab) << c.path;
        // An empty list means loading alone is checked. A missing part fails its own line and the
        // loop goes on, so one run reports the missing parts of each prefab that loaded.
        for (const std::string& part : c.parts)
            EXPECT_NE(prefab->transform()->Find(part), nullptr) << c.path << ": " << part;
    }
}

}  // namespace
