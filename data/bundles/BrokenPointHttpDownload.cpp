#include "data/bundles/BrokenPointHttpDownload.h"

#include "core/DebugEx.h"
#include "engine/device/Application.h"
#include "engine/http/DownloadHandlerFile.h"
#include "engine/http/WebRequest.h"

#include <filesystem>
#include <system_error>

std::string BrokenPointHttpDownload::GetBundlePath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "/";
    return path.substr(0, slash + 1);
}

std::string BrokenPointHttpDownload::GetBundleName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void BrokenPointHttpDownload::StartDownLoad(const AssetBundleRequestBase& request) {
    savePath = engine::Application::persistentDataPath() + "/" + GetBundlePath(request.RelativePath);
}

engine::Coroutine BrokenPointHttpDownload::BrokenPointDownload(std::shared_ptr<AssetBundleRequestBase> request) {
    isDone = false;
    const std::filesystem::path file = std::filesystem::path(savePath) / GetBundleName(request->RelativePath);
    std::error_code error;
    std::filesystem::create_directories(savePath, error);

    auto head = engine::WebRequest::Head(request->AbsolutePath);
    head->SendWebRequest();
    while (!head->isDone()) co_yield nullptr;
    // The length is the server's word: one that is not a whole number is no length.
    const std::optional<uint64_t> length = head->GetResponseLength();
    if (head->result() != engine::WebRequest::Result::Success || !length) {
        DebugEx::LogWarning("[BrokenPointHttpDownload]:", request->AbsolutePath, " has no length");
        co_return;
    }
    const uint64_t total = *length;
    const uint64_t offset = std::filesystem::exists(file, error) ? std::filesystem::file_size(file, error) : 0;
    if (offset < total) {
        auto get = engine::WebRequest::Create(request->AbsolutePath);
        auto handler = std::make_shared<engine::DownloadHandlerFile>(file, true);
        get->SetDownloadHandler(handler);
        get->SendWebRequest();
        while (!get->isDone()) {
            BrokenPointProgress = total ? static_cast<float>(handler->fileLength()) / static_cast<float>(total) : 1.0f;
            co_yield nullptr;
        }
        const uint64_t have = std::filesystem::exists(file, error) ? std::filesystem::file_size(file, error) : 0;
        BrokenPointProgress = total ? static_cast<float>(have) / static_cast<float>(total) : 1.0f;
    } else {
        BrokenPointProgress = 1;
    }
    isDone = BrokenPointProgress >= 1;
}
