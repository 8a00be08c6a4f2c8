/*
 * Fetches a texture through DatasManager and a shared texture storage and puts it on a raw image.
 * The setters build a request and pass it to Run, which blanks the image, stops its older load and
 * starts a new one on it. The load reports through one of two callbacks: a stored texture is shown
 * at once, a downloaded one fades in. Both go through Show, which also calls the success or
 * failure callback. Preloads use the same storage but touch no image.
 */
#include "data/assets/RawImageExtension.h"

#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/DatasManager.h"
#include "data/assets/TextureDataRequest.h"
#include "data/assets/TextureStorage.h"
#include "engine/tween/Tweens.h"

namespace {

// The Any must hold a shared_ptr to Texture2D; other content, or none, gives null.
std::shared_ptr<engine::Texture2D> TextureOf(const engine::Any& data) {
    const auto* texture = data.TryAs<std::shared_ptr<engine::Texture2D>>();
    return texture ? *texture : nullptr;
}

// Shows the texture the data carries (from transparent when `transparent`) and reports success;
// data of another type than a texture counts as none and reports failure. True when shown.
bool Show(engine::RawImage& image, const engine::Any& data, bool transparent,
          const RawImageExtension::Callback& onSuccess, const RawImageExtension::Callback& onFail) {
    std::shared_ptr<engine::Texture2D> texture = TextureOf(data);
    if (!texture) {
        if (onFail) onFail();
        return false;
    }
    // Alpha drops to 0 before the image is enabled, so the texture is not seen opaque ahead of its
    // fade.
    if (transparent) {
        engine::Color color = image.color();
        color.a = 0;
        image.SetColor(color);
    }
    image.SetTexture(texture);
    image.SetEnabled(true);
    // Runs as soon as the texture is on the image, which for a download is before the fade starts.
    if (onSuccess) onSuccess();
    return true;
}

}  // namespace

const std::shared_ptr<DatasStorage>& RawImageExtension::textureStorage() {
    // Created on first use, then shared by setters and preloads, so a later set can find a
    // preloaded texture.
    if (!_texturesStorage) _texturesStorage = std::make_shared<TextureStorage>();
    return _texturesStorage;
}

void RawImageExtension::Run(engine::RawImage* rawImage, std::shared_ptr<BaseDataRequest> request, bool isBundle,
                            Callback onSuccess, Callback onFail) {
    if (!rawImage) return;
    // Blanked before the load, so the old texture is not seen while the new one is on its way or
    // after a failure.
    rawImage->SetTexture(nullptr);
    rawImage->SetEnabled(false);
    // Must come before the Start below, which runs the new load on the same image.
    CoroutineV2::StopCoroutinesBy(rawImage, true);
    // The load can outlast the image, so the callbacks hold a Ref they can test instead of the raw
    // pointer.
    engine::Ref<engine::RawImage> image(rawImage);
    auto fromStorage = [image, request, onSuccess, onFail] {
        OnComplete(image, request->MainData(), onSuccess, onFail);
    };
    auto fromWeb = [image, request, onSuccess, onFail] {
        OnCompleteWithFade(image, request->MainData(), onSuccess, onFail);
    };
    // The cast is unchecked: isBundle may be true only when the request really is a
    // BundleDataRequest.
    engine::Coroutine load = isBundle ? DatasManager::Load(std::static_pointer_cast<BundleDataRequest>(request),
                                                           textureStorage(), fromStorage, fromWeb)
                                      : DatasManager::Load(request, textureStorage(), fromStorage, fromWeb);
    CoroutineV2::Single(std::move(load))->Start(rawImage);
}

void RawImageExtension::ExSetTexture(engine::RawImage* rawImage, const std::string& key, int32_t ver,
                                     StorageType storageType, Callback callBack) {
    auto request = std::make_shared<TextureDataRequest>(key, ver);
    request->storageType = storageType;
    // No failure callback is passed: when no texture arrives, the image just stays blank and
    // disabled.
    Run(rawImage, std::move(request), false, std::move(callBack), nullptr);
}

void RawImageExtension::ExSetTextureFromBundle(engine::RawImage* rawImage, const std::string& path, int32_t ver,
                                               StorageType storageType, Callback onSuccess, Callback onFail) {
    const std::string bundleName = StringExtension::ExRemoveExtension(path);
    // For "ui/icons/star.png" the bundle is "ui/icons/star" and the texture "star"; a name without
    // a slash serves as both.
    const size_t slash = bundleName.rfind('/');
    const std::string texName = slash == std::string::npos ? bundleName : bundleName.substr(slash + 1);
    // With an empty texture name the image is left as it was and neither callback runs.
    if (texName.empty()) return;
    ExSetTextureFromBundle(rawImage, bundleName, ver, texName, storageType, std::move(onSuccess), std::move(onFail));
}

void RawImageExtension::ExSetTextureFromBundle(engine::RawImage* rawImage, const std::string& bundleName,
                                               int32_t bundleVer, const std::string& texName, StorageType storageType,
                                               Callback onSuccess, Callback onFail) {
    auto request = std::make_shared<BundleDataRequest>(bundleName, bundleVer, std::vector<std::string>{texName});
    request->storageType = storageType;
    Run(rawImage, std::move(request), true, std::move(onSuccess), std::move(onFail));
}

engine::Coroutine RawImageExtension::Preload(const std::string& key, int32_t ver) {
    return DatasManager::Preload(std::make_shared<TextureDataRequest>(key, ver), textureStorage());
}

engine::Coroutine RawImageExtension::Preload(const std::string& path, const std::string& fileName, int32_t ver) {
    return DatasManager::Preload(std::make_shared<BundleDataRequest>(path, ver, std::vector<std::string>{fileName}),
                                 textureStorage());
}

void RawImageExtension::OnComplete(const engine::Ref<engine::RawImage>& rawImage, const engine::Any& data,
                                   const Callback& onSuccess, const Callback& onFail) {
    if (rawImage) Show(*rawImage, data, false, onSuccess, onFail);
}

void RawImageExtension::OnCompleteWithFade(const engine::Ref<engine::RawImage>& rawImage, const engine::Any& data,
                                           const Callback& onSuccess, const Callback& onFail) {
    if (!rawImage || !Show(*rawImage, data, true, onSuccess, onFail)) return;
    engine::Ref<engine::RawImage> image = rawImage;
    // The image may be destroyed during the fade: the getter then reports the end value 1 and the
    // setter does nothing.
    engine::Tweens::To([image] { return image ? image->color().a : 1.0f; },
                       [image](const float& alpha) {
                           if (!image) return;
                           engine::Color faded = image->color();
                           faded.a = alpha;
                           image->SetColor(faded);
                       },
                       1.0f, 0.15f);
}

void RawImageExtension::PrintStorage() { textureStorage()->Print(); }
