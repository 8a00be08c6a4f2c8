#include "data/assets/BaseGetter.h"

#include "core/DebugEx.h"
#include "core/extensions/StringExtension.h"
#include "data/BundleDataRequest.h"
#include "data/tables/LoaderManager.h"
#include "engine/audio/AudioClip.h"

std::string BaseGetter::ResKey() const { return {}; }

void BaseGetter::CreateRequest(const std::string&, int32_t) {
    DebugEx::LogError("[Error] the function CreateRequest must be override.");
}

engine::Any BaseGetter::GetData() const {
    DebugEx::LogError("[Error] the function GetData must be override.");
    return {};
}

std::type_index BaseGetter::GetDataType() const {
    DebugEx::LogError("[Error] the function GetType must be override.");
    return typeid(void);
}

void BaseGetter::MakeRequest(bool cacheOrDownload, std::string file, int32_t ver) {
    Request = std::make_shared<DataLoadRequest>();
    Request->cacheOrDownload = cacheOrDownload;
    Request->FileName = std::move(file);
    Request->Ver = ver;
}

std::string BaseGetter::FileStem(const std::string& key) {
    const std::string name = key.substr(key.rfind('/') + 1);
    return StringExtension::ExRemoveExtension(name);
}

engine::Any TextGetter::GetData() const {
    if (!Request || !Request->Data) {
        DebugEx::LogError("[Error] the TextGetter data is null.");
        return {};
    }
    return engine::Any(Request->Data->text());
}

engine::Any TextureGetter::GetData() const {
    std::shared_ptr<engine::Texture2D> texture = Request && Request->Data ? Request->Data->texture() : nullptr;
    if (!texture) {
        DebugEx::LogError("[Error] the TextureGetter data is null.");
        return {};
    }
    return engine::Any(std::move(texture));
}

engine::Any AudioGetter::GetData() const {
    DebugEx::LogError("[Error] the AudioGetter data is null.");
    return {};
}

std::type_index AudioGetter::GetDataType() const { return typeid(engine::AudioClip); }

void BundleGetter::CreateRequest(const std::string& key, int32_t ver) {
    key_ = StringExtension::ExRemoveExtension(key);
    MakeRequest(true, key_ + LoaderManager::AndoridBundleName, ver);
}

engine::Any BundleGetter::GetData() const {
    std::shared_ptr<engine::AssetBundle> bundle = Request && Request->Data ? Request->Data->assetBundle() : nullptr;
    if (!bundle) {
        DebugEx::LogError("[Error] the BundleGetter data is null.");
        return {};
    }
    return engine::Any(std::move(bundle));
}
