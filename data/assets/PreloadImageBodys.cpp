/*
 * Waits for the bundle loads of the listed urls, then has each IImageBody below the object set its
 * image. Outside play, or with no urls, the coroutine ends without touching the images.
 */
#include "data/assets/PreloadImageBodys.h"

#include "core/routine/CoroutineV2.h"
#include "data/assets/AssetMgr.h"
#include "data/assets/IImageBody.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

engine::Coroutine PreloadImageBodys::PreloadAndSetImages() {
    if (!engine::Application::isPlaying() || urls.empty()) co_return;
    RoutineList loads;
    // The loads are collected first so that they run side by side instead of one after another.
    for (const std::string& address : urls) loads.push_back(AssetMgr::LoadAssetBundle(address)->LoadAllAssetsAsync());
    co_yield CoroutineV2::Parallel(loads)->Start(this);
    SetImages();
}

void PreloadImageBodys::SetImages() {
    engine::Ref<PreloadImageBodys> self(this);
    if (!self) return;
    for (IImageBody* body : gameObject()->GetComponentsInChildren<IImageBody>(true)) body->SetImage();
}

ENGINE_TYPE(PreloadImageBodys, "PreloadImageBodys") {
    type.Base<engine::Behaviour>().Field("urls", &PreloadImageBodys::urls);
}
