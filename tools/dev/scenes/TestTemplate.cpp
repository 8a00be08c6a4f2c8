/*
 * Init puts the given texture on the page's image, if there is one, and logs either way. OnClose
 * is registered by name and destroys the whole game object, not just this component.
 */
#include "tools/dev/scenes/TestTemplate.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

engine::Coroutine TestTemplate::addObject(engine::GameObject*) { co_return; }

void TestTemplate::Init(const std::shared_ptr<engine::Texture2D>& texture) {
    if (engine::RawImage* image = rawImage.Get()) image->SetTexture(texture);
    engine::Log::Info("TestTemplate", "頁面生成初始化");
}

void TestTemplate::OnClose() {
    engine::Log::Info("TestTemplate", "刪除頁面");
    engine::Object::Destroy(gameObject());
}

ENGINE_TYPE(TestTemplate, "TestTemplate") {
    type.Base<engine::Behaviour>().Field("rawImage", &TestTemplate::rawImage).Method("OnClose", &TestTemplate::OnClose);
}
