/*
 * Requests a bundle through the versioned cache and hands it out once the transfer has arrived.
 */
#include "data/assets/BundleGetter.h"

#include "core/DebugEx.h"
#include "core/extensions/StringExtension.h"
#include "data/tables/LoaderManager.h"

#include <memory>

void BundleGetter::CreateRequest(const std::string& key, int32_t ver) {
    // Two names result: ResKey gives this bare key, while Key gives the requested file with the
    // bundle suffix.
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
