/*
 * Fills an image control in two attempts. SetImage, run from Awake, uses an asset that is already
 * loaded; if there is none, Start runs a coroutine that waits for it. _hasSetImage links the two:
 * while it is false, Start still has work to do.
 */
#include "data/assets/BundleImageBody.h"

#include "data/assets/AssetMgr.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace {

// These overloads let the template treat both controls alike; a further control type needs its own
// pair.
const std::shared_ptr<engine::Sprite>& Shown(const engine::Image& image) { return image.sprite(); }
const std::shared_ptr<engine::Texture2D>& Shown(const engine::RawImage& image) { return image.texture(); }
void Show(engine::Image& image, const std::shared_ptr<engine::Sprite>& sprite) { image.SetSprite(sprite); }
void Show(engine::RawImage& image, const std::shared_ptr<engine::Texture2D>& texture) { image.SetTexture(texture); }

}  // namespace

template <class Control, class Asset>
void BundleImageBody<Control, Asset>::SetImage() {
    if (!engine::Application::isPlaying() || _hasSetImage) return;
    auto* image = gameObject()->GetComponent<Control>();
    const std::string& name = AssetName();
    if (!url.empty() && !name.empty() && image && !Shown(*image)) {
        auto request = AssetMgr::LoadAssetBundle(url)->GetAssetAsync<Asset>(name);
        // Leaving the flag false hands the work to Start. The request is dropped, but the asset
        // manager keeps the collection, so its download is not begun anew.
        if (!request->hasAsset()) return;
        Show(*image, request->template asset<Asset>());
    }
    // Also reached when there was nothing to fill, which keeps Start from loading for no use.
    _hasSetImage = true;
}

template <class Control, class Asset>
void BundleImageBody<Control, Asset>::Start() {
    if (engine::Application::isPlaying() && !_hasSetImage) StartCoroutine(StartRoutine());
}

template <class Control, class Asset>
engine::Coroutine BundleImageBody<Control, Asset>::StartRoutine() {
    auto request = AssetMgr::LoadAssetBundle(url)->GetAssetAsync<Asset>(AssetName());
    while (request->MoveNext()) co_yield nullptr;
    if (request->error() && !request->error()->empty()) {
        engine::Log::Error(LogSource(), *request->error());
        co_return;
    }
    // The control is looked up after the wait, so one that is absent by then is skipped.
    if (auto* image = gameObject()->GetComponent<Control>()) Show(*image, request->template asset<Asset>());
    _hasSetImage = true;
}

// The template bodies are visible only here, so each control and asset pair used elsewhere needs
// an instantiation here.
template class BundleImageBody<engine::Image, engine::Sprite>;
template class BundleImageBody<engine::RawImage, engine::Texture2D>;
