#pragma once

#include "data/BundleDataRequest.h"
#include "data/assets/DatasStorage.h"
#include "engine/reflect/Any.h"
#include "engine/ui/RawImage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Puts downloaded or bundled textures on raw images, through a texture storage of its own. A raw
// image runs at most one texture load: a new call stops the older one, so it can never finish.
class RawImageExtension {
public:
    using Callback = std::function<void()>;

    static void ExSetTexture(engine::RawImage* rawImage, const std::string& key, int32_t ver, StorageType storageType,
                             Callback callBack);
    // The bundle is `path` without extension and the texture its last "/" component.
    static void ExSetTextureFromBundle(engine::RawImage* rawImage, const std::string& path, int32_t ver,
                                       StorageType storageType, Callback onSuccess, Callback onFail);
    static void ExSetTextureFromBundle(engine::RawImage* rawImage, const std::string& bundleName, int32_t bundleVer,
                                       const std::string& texName, StorageType storageType, Callback onSuccess,
                                       Callback onFail);
    static engine::Coroutine Preload(const std::string& key, int32_t ver);
    static engine::Coroutine Preload(const std::string& path, const std::string& fileName, int32_t ver);

    // From the storage: shown at once.
    static void OnComplete(const engine::Ref<engine::RawImage>& rawImage, const engine::Any& data,
                           const Callback& onSuccess, const Callback& onFail);
    // Downloaded: fades in over 0.15 seconds.
    static void OnCompleteWithFade(const engine::Ref<engine::RawImage>& rawImage, const engine::Any& data,
                                   const Callback& onSuccess, const Callback& onFail);
    static void PrintStorage();

    static const std::shared_ptr<DatasStorage>& textureStorage();

private:
    static void Run(engine::RawImage* rawImage, std::shared_ptr<BaseDataRequest> request, bool isBundle,
                    Callback onSuccess, Callback onFail);
    static inline std::shared_ptr<DatasStorage> _texturesStorage;
};
