#include "data/assets/RawImageBody.h"

#include "data/assets/AssetMgr.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Log.h"
#include "engine/ui/RawImage.h"

void RawImageBody::SetImage() {
    if (!engine::Application::isPlaying() || _hasSetImage) return;
    auto* image = gameObject()->GetComponent<engine::RawImage>();
    if (!url.empty() && !textureName.empty() && image && !image->texture()) {
        auto request = AssetMgr::LoadAssetBundle(url)->GetAssetAsync<engine::Texture2D>(textureName);
        if (!request->hasAsset()) return;
        image->SetTexture(request->asset<engine::Texture2D>());
    }
    _hasSetImage = true;
}

void RawImageBody::Start() {
    if (engine::Application::isPlaying() && !_hasSetImage) StartCoroutine(StartRoutine());
}

engine::Coroutine RawImageBody::StartRoutine() {
    auto request = AssetMgr::LoadAssetBundle(url)->GetAssetAsync<engine::Texture2D>(textureName);
    while (request->MoveNext()) co_yield nullptr;
    if (request->error() && !request->error()->empty()) {
        engine::Log::Error("RawImageBody", *request->error());
        co_return;
    }
    if (auto* image = gameObject()->GetComponent<engine::RawImage>()) image->SetTexture(request->asset<engine::Texture2D>());
    _hasSetImage = true;
}

ENGINE_TYPE(RawImageBody, "RawImageBody") {
    type.Base<engine::Behaviour>().Field("url", &RawImageBody::url).Field("textureName", &RawImageBody::textureName);
}
