#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

#include <functional>
#include <memory>
#include <string>

// Points the sample bundle manager at the source set in the scene and loads one template.
class LoaderABMag : public engine::Behaviour {
public:
    bool isCaching = false;
    bool isDirectoryPath = false;
    std::string DirectoryPath;
    bool isWebURL = false;
    std::string WebURL;
    bool isMobile = false;
    std::string m_mobileURL;
    std::shared_ptr<engine::GameObject> assetPrefab;

    void Load(const std::string& assetsBundleName, const std::string& assetName);
    engine::Coroutine InstantiateGameObjectAsync(std::string assetBundleName, std::string assetName,
                                                 std::function<void(std::shared_ptr<engine::GameObject>)> result);
    engine::Coroutine Initialize();

    LoaderABMag() = default;
    LoaderABMag(const LoaderABMag& other);

protected:
    void Start() override;
};
