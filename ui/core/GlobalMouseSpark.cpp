/*
 * Reuses finished sparks in place of new copies. Show takes one from the front of the pool or
 * instantiates the prefab, and OnAnimationDone switches it off and puts it at the back, or
 * destroys it when the pool is full.
 */
#include "ui/core/GlobalMouseSpark.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/ResourcePrefabs.h"

using namespace engine;

ENGINE_TYPE(GlobalMouseSpark, "GlobalMouseSpark") {
    type.Base<Behaviour>().Method("OnAnimationDone", &GlobalMouseSpark::OnAnimationDone);
}

namespace {

std::deque<Ref<GameObject>>& Pool() {
    static std::deque<Ref<GameObject>> pool;
    return pool;
}

}  // namespace

GameObject* GlobalMouseSpark::Show(Transform* parent, Vector3 worldPos) {
    GameObject* spark = nullptr;
    // Pooled references may have lost their object, for example with its parent, so empty ones are
    // dropped until a live one turns up.
    while (!spark && !Pool().empty()) {
        spark = Pool().front().Get();
        Pool().pop_front();
    }
    if (!spark) {
        std::shared_ptr<GameObject> prefab = ResourcePrefabs::Load("prefabs/GlobalMouseSpark/GlobalMouseSpark");
        if (!prefab) return nullptr;
        spark = Object::Instantiate(*prefab);
        spark->SetName(prefab->name());
    }
    spark->transform()->SetParent(parent, true);
    spark->transform()->SetPosition(worldPos);
    spark->SetActive(true);
    return spark;
}

void GlobalMouseSpark::OnAnimationDone() {
    gameObject()->SetActive(false);
    // With four waiting, a fifth finished spark is destroyed.
    if (Pool().size() >= MAX_CACHE) {
        Object::Destroy(gameObject());
        return;
    }
    Pool().emplace_back(gameObject());
}

size_t GlobalMouseSpark::PooledCount() {
    // Dead references are removed first, so only live sparks count.
    std::erase_if(Pool(), [](const Ref<GameObject>& spark) { return !spark; });
    return Pool().size();
}

void GlobalMouseSpark::ClearPool() { Pool().clear(); }
