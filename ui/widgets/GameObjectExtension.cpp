/*
 * Copies templates into children along three paths. The plain call copies, activates, parents and
 * renames at once, and the ordering variants then move the copy among its siblings. The coroutine
 * variants wait for the pictures of a preload component and finish in SetParentAsync. The bundle
 * variants start a load on the parent, and its completion returns through OnComplete to the plain
 * call. Whatever must survive a wait is held in a Ref and tested again afterwards, since objects
 * can be destroyed in between.
 */
#include "ui/widgets/GameObjectExtension.h"

#include "core/DebugEx.h"
#include "core/extensions/StringExtension.h"
#include "core/extensions/TransformExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/DatasManager.h"
#include "data/GameObjBundleRequest.h"
#include "data/assets/PreloadImageBodys.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

using namespace engine;

namespace {

// Being local to the function, the mask is constructed on first use, so static initialisers
// elsewhere can already install one. It is empty until then, hence the test before each call.
std::function<void(bool)>& DelayLoadingMask() {
    static std::function<void(bool)> mask;
    return mask;
}

void Rename(GameObject* object, const std::string& name) {
    if (!StringExtension::ExIsNullOrEmpty(name)) object->SetName(name);
}

}  // namespace

void GameObjectExtension::SetDelayLoadingMask(std::function<void(bool)> mask) { DelayLoadingMask() = std::move(mask); }

GameObject* GameObjectExtension::ExAddNewObj(GameObject* obj, const std::string& name,
                                             const std::vector<std::string>& components) {
    GameObject* made = GameObject::Create(name);
    for (const std::string& component : components) made->AddComponent(component);
    if (obj) made->transform()->SetParent(obj->transform(), false);
    return made;
}

GameObject* GameObjectExtension::ExAddChild(GameObject* obj, GameObject* childObj, const std::string& name,
                                            bool childActive) {
    if (!childObj) {
        DebugEx::Log("ExAddChild : 找不到要新增的對象");
        return nullptr;
    }
    // A template outside the active scene is copied switched off, so the copy runs nothing while
    // active before `childActive` applies.
    const bool ownActive = childObj->activeSelf();
    // The own flag and the hierarchy flag can differ: a template switched on under an inactive
    // ancestor has ownActive true and live false. It is switched off for the copy and on again
    // afterwards, so the caller finds it unchanged.
    const bool live = childObj->activeInHierarchy();
    if (!live) childObj->SetActive(false);
    GameObject* copy = Object::Instantiate(*childObj);
    if (!live) childObj->SetActive(ownActive);
    copy->SetActive(childActive);
    // Parenting follows activation, so code run by the activation cannot count on `obj` being
    // above it.
    if (obj) copy->transform()->SetParent(obj->transform(), false);
    Rename(copy, name);
    return copy;
}

GameObject* GameObjectExtension::ExAddChildAOverThenB(GameObject* obj, GameObject* childA, GameObject* childB,
                                                      const std::string& name, bool childActive) {
    GameObject* copy = ExAddChild(obj, childA, name, childActive);
    // Needs the copy to have its parent already. Without childB the copy stays where parenting put
    // it.
    if (copy && childB) TransformExtension::ExSetOrderOverTheObj(copy->transform(), childB->transform(), true);
    return copy;
}

GameObject* GameObjectExtension::ExAddChildAUnderThenB(GameObject* obj, GameObject* childA, GameObject* childB,
                                                       const std::string& name, bool childActive) {
    GameObject* copy = ExAddChild(obj, childA, name, childActive);
    if (copy && childB) TransformExtension::ExSetOrderUnderTheObj(copy->transform(), childB->transform(), true);
    return copy;
}

// Takes no active flag: the copy is always switched on, whatever the template's state.
GameObject* GameObjectExtension::ExAddChildHighestOrder(GameObject* obj, GameObject* child, const std::string& name) {
    GameObject* copy = ExAddChild(obj, child, name, true);
    if (copy) TransformExtension::ExSetHighestOrder(copy->transform());
    return copy;
}

GameObject* GameObjectExtension::ExAddChildLowestOrder(GameObject* obj, GameObject* child, const std::string& name) {
    GameObject* copy = ExAddChild(obj, child, name, true);
    if (copy) TransformExtension::ExSetLowestOrder(copy->transform());
    return copy;
}

Coroutine GameObjectExtension::ExAddChildAsync(GameObject* parent, GameObject* childPrefab, Callback cb) {
    return ExAddChildAsync(parent, childPrefab, std::string(), std::move(cb));
}

// `name` and `cb` are taken by value because the coroutine can outlive the caller's arguments;
// references would dangle after the first suspension.
Coroutine GameObjectExtension::ExAddChildAsync(GameObject* parent, GameObject* childPrefab, std::string name,
                                               Callback cb) {
    if (!childPrefab) {
        DebugEx::Log("ExAddChild : 找不到要新增的對象");
        co_return;
    }
    Ref<GameObject> parentRef(parent);
    const bool ownActive = childPrefab->activeSelf();
    Ref<GameObject> copy(Object::Instantiate(*childPrefab));
    // With a preload component the copy stays hidden until its pictures are set. Without one
    // nothing is awaited and the copy is attached in the same step.
    if (PreloadImageBodys* preload = copy->GetComponent<PreloadImageBodys>()) {
        copy->SetActive(false);
        co_yield preload->PreloadAndSetImages();
    }
    // The copy may have been destroyed during the wait.
    if (!copy) co_return;
    SetParentAsync(parentRef.Get(), copy.Get(), name, ownActive, cb);
}

Coroutine GameObjectExtension::PreloadBodyAsync(GameObject* parent, GameObject* child, PreloadImageBodys* preload,
                                                std::string name, bool active, Callback cb) {
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    if (DelayLoadingMask()) DelayLoadingMask()(true);
    if (preload) co_yield preload->PreloadAndSetImages();
    // Lowered before the child is tested, so a child destroyed during the preload does not leave
    // the mask up.
    if (DelayLoadingMask()) DelayLoadingMask()(false);
    if (childRef) SetParentAsync(parentRef.Get(), childRef.Get(), name, active, cb);
}

// Despite its name this runs to the end at once. The callback comes last and sees the child with
// its final active state, parent and name.
void GameObjectExtension::SetParentAsync(GameObject* parent, GameObject* child, const std::string& name, bool active,
                                         const Callback& cb) {
    if (!child) {
        DebugEx::Log("ExAddChild : Transform is not find");
        return;
    }
    child->SetActive(active);
    if (parent) child->transform()->SetParent(parent->transform(), false);
    Rename(child, name);
    if (cb) cb(child);
}

void GameObjectExtension::ExRemoveAllChildren(GameObject* parent) {
    if (!parent) return;
    Transform* own = parent->transform();
    // Counting upward relies on Destroy leaving the child list unchanged during the loop. If
    // children were detached at once, the indices would shift and every other child would be
    // skipped.
    for (int32_t i = 0; i < own->childCount(); ++i) Object::Destroy(own->GetChild(i)->gameObject());
}

void GameObjectExtension::ExAddChild(GameObject* parent, const std::string& bundleName, int32_t bundleVer,
                                     const std::string& objectName, const std::string& name, StorageType storageType,
                                     bool isAsync, Callback callBack) {
    ExAddChildRoutine(parent, bundleName, bundleVer, objectName, name, storageType, isAsync, std::move(callBack));
}

CoroutineHandle GameObjectExtension::ExAddChildRoutine(GameObject* parent, const std::string& bundleName,
                                                       int32_t bundleVer, const std::string& objectName,
                                                       const std::string& name, StorageType storageType, bool isAsync,
                                                       Callback callBack) {
    // Must precede Start below, or the new load, also bound to `parent`, would be stopped with the
    // old ones.
    CoroutineV2::StopCoroutinesBy(parent, true);
    auto request = std::make_shared<GameObjBundleRequest>(bundleName, bundleVer, std::vector<std::string>{objectName});
    request->storageType = storageType;
    request->IsAsyncRes = isAsync;
    // Both completions hand the request's one object over; the request outlives them.
    auto complete = [request, parentRef = Ref<GameObject>(parent), name, callBack = std::move(callBack)] {
        // The parent is resolved when the load ends, so one destroyed meanwhile arrives in
        // OnComplete as null.
        OnComplete(parentRef.Get(), request->MainData(), name, callBack);
    };
    return CoroutineV2::Single(DatasManager::Load(request, complete, complete))->Start(parent);
}

void GameObjectExtension::OnComplete(GameObject* parent, const Any& data, const std::string& name,
                                     const Callback& callBack) {
    const auto* prefab = data.TryAs<std::shared_ptr<GameObject>>();
    // `!prefab` covers data of another type, `!*prefab` a shared pointer holding null. Either way
    // `callBack` is not run, so callers get no signal of a load without a result.
    if (!parent || !prefab || !*prefab) return;
    ExAddChild(parent, prefab->get(), name, true);
    if (callBack) callBack(prefab->get());
}
