#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/RawImage.h"

#include <functional>
#include <memory>
#include <vector>

// Buttons of the loader test scene.
class LoaderExample : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::AssetBundle>> bundle;
    engine::Ref<engine::RawImage> img_b, img_g, img_h, img_m, img_n, img_s;

    // Registers the loader's load-event log, bound by the loader layer.
    static inline std::function<void()> registerLoadEventLog;

    void LoadGameSetting();
    void LoadTextureVer1();
    void LoadTextureVer2();
    void LoadText();
    void LoadAssetBundle();
    void DestoryTexture();
    void DestoryAssetBundle() {}
    void ChangeScene();

    LoaderExample() = default;
    LoaderExample(const LoaderExample& other) : Behaviour(other) {}

protected:
    void Start() override;
};
