#include "data/assets/ImageBody.h"

#include "data/assets/AssetMgr.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"

void ImageBody::SetImage() {
    if (!engine::Application::isPlaying() || _hasSetImage) return;
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!url.empty() && !spriteName.empty() && image && !image->sprite()) {
        auto request = AssetMgr::LoadAssetBundle(url)->GetAssetAsync<engine::Sprite>(spriteName);
        if (!request->hasAsset()) return;
        image->SetSprite(request->asset<engine::Sprite>());
    }
    _hasSetImage = true;
}

void ImageBody::Start() {
    if (engine::Application::isPlaying() && !_hasSetImage) StartCoroutine(StartRoutine());
}

engine::Coroutine ImageBody::StartRoutine() {
    auto request = AssetMgr::LoadAssetBundle(url)->GetAssetAsync<engine::Sprite>(spriteName);
    while (request->MoveNext()) co_yield nullptr;
    if (request->error() && !request->error()->empty()) {
        engine::Log::Error("ImageBody", *request->error());
        co_return;
    }
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->SetSprite(request->asset<engine::Sprite>());
    _hasSetImage = true;
}

ENGINE_TYPE(ImageBody, "ImageBody") {
    type.Base<engine::Behaviour>().Field("url", &ImageBody::url).Field("spriteName", &ImageBody::spriteName);
}
