/*
 * Loads assets and scenes from bundles under one base address, with all state static and so shared
 * by every caller. A source setter comes first, then Initialize fills the version table, and after
 * that the two load calls hand out operations. Each operation holds a download taken from Fetch
 * and does its work only when stepped through MoveNext. A bundle fetched before the manifest is
 * read goes out with an empty hash and a CRC of 0.
 */
#include "data/bundles/SampleBundleManager.h"

#include "core/routine/IEnumeratorV2.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "engine/object/SceneManager.h"

#include <fstream>
#include <iterator>

void SampleBundleManager::SetSourceAssetBundleDirectory(const std::string& directory) {
    _baseDownloadingURL = "file://" + directory;
}

void SampleBundleManager::SetSourceAssetBundleURL(const std::string& url) {
    _baseDownloadingURL = url.ends_with("/") ? url : url + "/";
}

// The old table is dropped first, so a failed read leaves no versions from an earlier source.
engine::Coroutine SampleBundleManager::Initialize() {
    _manifest.clear();
    const std::string address = _baseDownloadingURL + "config.json";
    if (address.rfind("file://", 0) == 0) {
        std::ifstream in(address.substr(7), std::ios::binary);
        if (in) LobbyAssetBundleManager::ReadManifest(std::string(std::istreambuf_iterator<char>(in), {}), _manifest);
        co_return;
    }
    auto request = engine::WebRequest::Get(address);
    request->SendWebRequest();
    while (!request->isDone()) co_yield nullptr;
    // Without a manifest every bundle is fetched unversioned.
    if (request->result() == engine::WebRequest::Result::Success && request->downloadHandler()) {
        LobbyAssetBundleManager::ReadManifest(request->downloadHandler()->text(), _manifest);
    }
}

// Returns the shared download of a bundle, so two loads from one bundle wait on the same object.
std::shared_ptr<BundleDownload> SampleBundleManager::Fetch(const std::string& bundleName) {
    std::shared_ptr<BundleDownload>& download = _bundles[bundleName];
    // A pending or successful download is reused; one that ended with an error is replaced, so the
    // next request tries again. Operations holding the failed one keep it.
    if (!download || (download->isDone() && !download->error().empty())) {
        auto it = _manifest.find(bundleName);
        download = BundleDownload::Create(_baseDownloadingURL + bundleName,
                                          it == _manifest.end() ? engine::Hash128{} : it->second.Hash,
                                          it == _manifest.end() ? 0 : it->second.Crc);
        download->Send();
    }
    return download;
}

std::shared_ptr<SampleBundleManager::LoadOperation> SampleBundleManager::LoadAssetAsync(const std::string& bundleName,
                                                                                        const std::string& assetName,
                                                                                        std::type_index type) {
    auto operation = std::make_shared<LoadOperation>();
    operation->download_ = Fetch(bundleName);
    operation->assetName_ = assetName;
    operation->type_ = type;
    return operation;
}

std::shared_ptr<SampleBundleManager::LoadOperation> SampleBundleManager::LoadLevelAsync(const std::string& bundleName,
                                                                                        const std::string& levelName,
                                                                                        bool isAdditive) {
    auto operation = std::make_shared<LoadOperation>();
    operation->download_ = Fetch(bundleName);
    operation->assetName_ = levelName;
    operation->isScene_ = true;
    operation->additive_ = isAdditive;
    return operation;
}

// Clears the source too, so a setter and Initialize are needed again before further loads. Running
// operations share the disposed downloads and should end first.
void SampleBundleManager::Reset() {
    for (auto& [name, download] : _bundles) download->Dispose();
    _bundles.clear();
    _manifest.clear();
    _baseDownloadingURL.clear();
}

// Returns true while the download runs. The step that finds it finished does the whole load and
// returns false, as does each later step.
bool SampleBundleManager::LoadOperation::MoveNext() {
    if (done_) return false;
    if (!download_->isDone()) return true;
    // Set before the outcome is known: isDone() also holds after a failure, and error() tells the
    // two apart.
    done_ = true;
    std::shared_ptr<engine::AssetBundle> bundle = download_->assetBundle();
    if (!bundle) {
        error_ = download_->error();
        return false;
    }
    // A scene load leaves asset() null even when it succeeds.
    if (isScene_) {
        engine::SceneManager::LoadScene(assetName_,
                                        additive_ ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
        return false;
    }
    asset_ = bundle->LoadAsset(assetName_, type_);
    if (!asset_) error_ = "no asset " + assetName_;
    return false;
}

const engine::YieldInstruction& SampleBundleManager::LoadOperation::Current() const {
    return Molvek::CoroutineV2Core::NoWait();
}
