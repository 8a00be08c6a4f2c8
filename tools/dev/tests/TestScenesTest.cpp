/*
 * Checks two small scene scripts by the exact log lines they write and by whether their objects
 * are gone afterwards. The fixture captures the log from before the test body starts, so lines
 * written while components are being added count too. Removal is judged after a further frame has
 * run, through engine references that turn false once their object is destroyed.
 */
#include "tools/dev/scenes/TEST.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/RawImage.h"
#include "tools/dev/scenes/TEST_SUB.h"
#include "tools/dev/scenes/TestTemplate.h"

#include <gtest/gtest.h>

namespace {

class TestScenesTest : public enginetest::EngineFixture {
protected:
    // Keeps the messages in logged order and drops their levels, so one comparison catches a
    // missing, extra or misplaced line.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const engine::LogRecord& record : log_.Records()) lines.push_back(record.message);
        return lines;
    }
    engine::LogCapture log_;
    enginetest::ScopedLogLevel infoLevel_{engine::LogLevel::Info};
};

TEST_F(TestScenesTest, TheStageAndItsChildLogTheirLivesAndTheStageRemovesBoth) {
    engine::GameObject* stage = engine::GameObject::Create("Stage");
    engine::GameObject* sub = engine::GameObject::Create("SUB");
    sub->transform()->SetParent(stage->transform());
    auto* child = sub->AddComponent<TEST_SUB>();
    // The child is linked by hand, and before the first frame runs.
    stage->AddComponent<TEST>()->script = child;
    engine::Engine::RunFrames(1);
    stage->GetComponent<TEST>()->Remove();
    engine::Engine::RunFrames(1);
    // Created in the order the components were added; the first frame after both.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"TEST_SUB Awake", "TEST_SUB OnEnable", "TEST Awake", "TEST_SUB Start",
                                                 "TEST_SUB OnDestroy", "TEST OnDestroy"}));

    // Without a "SUB" it still removes itself.
    const engine::Ref<engine::GameObject> alone(engine::GameObject::Create("Alone"));
    // Removal is asked for before any frame has run and with script never assigned.
    alone->AddComponent<TEST>()->Remove();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(alone);
}

TEST_F(TestScenesTest, ThePageTemplateShowsItsTextureAndClosesItselfAndAddsNothing) {
    engine::GameObject* object = engine::GameObject::Create("Page");
    auto* page = object->AddComponent<TestTemplate>();
    // Init puts the texture on this image, so it must be set first.
    page->rawImage = object->AddComponent<engine::RawImage>();
    EXPECT_TRUE(page->StartCoroutine(TestTemplate::addObject(nullptr)).IsEmpty());
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    page->Init(texture);
    EXPECT_EQ(page->rawImage->texture(), texture);
    // The raw pointer would dangle after the close; this reference can still be tested.
    const engine::Ref<engine::GameObject> alive(object);
    page->OnClose();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(alive);
    // Exactly two lines also means that the coroutine started above logged nothing.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"頁面生成初始化", "刪除頁面"}));
}

}  // namespace
