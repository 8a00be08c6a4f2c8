/*
 * Serves the objects of one built-in resource path. GetAssetAsync hands back a live object at
 * once, or arms a load and returns a request tied to this collection; the next MoveNext then reads
 * the text in a single step. A failed load also ends as done with progress 1, so only error()
 * tells it from a good one.
 */
#include "data/assets/ResourcesEx.h"

#include "core/routine/IEnumeratorV2.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"

namespace {
constexpr const char* kLoadFailed = "載入失敗";
}

std::string ResourcesEx::LoadResourceTextfile(const std::string& path) {
    return engine::Resources::LoadText(path).value_or(std::string());
}

std::shared_ptr<AssetRequest> ResourcesEx::GetAssetAsync(std::type_index type, const std::string& name) {
    // A sprite sheet would load whole at once; there are no built-in sprites.
    if (_assets.empty() && type == typeid(engine::Sprite)) error_ = kLoadFailed;
    if (std::shared_ptr<void> found = GetAsset(type, name)) {
        return std::make_shared<AssetRequest>(url_, name, 0, type, std::move(found));
    }
    // error_ is not cleared again, so after a failure or Dispose no new load starts.
    if (!error_) {
        isDone_ = false;
        progress_ = 0;
        _req = true;
    }
    return std::make_shared<AssetRequest>(name, type, shared_from_this());
}

bool ResourcesEx::MoveNext() {
    if (isDone_ || !_req) return false;
    _req = false;
    if (std::optional<std::string> text = engine::Resources::LoadText(url_)) {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
        // name.
        const std::string name = url_.substr(url_.rfind('/') + 1);
        auto asset = std::make_shared<engine::TextAsset>(name, std::vector<uint8_t>(text->begin(), text->end()));
        // _assets does not own its objects; this reference keeps the text asset alive.
        held_ = asset;
        _assets.Add(name, typeid(engine::TextAsset), asset);
    } else {
        error_ = kLoadFailed;
    }
    isDone_ = true;
    progress_ = 1;
    return false;
}

const engine::YieldInstruction& ResourcesEx::Current() const { return Molvek::CoroutineV2Core::NoWait(); }

void ResourcesEx::Dispose() {
    _req = false;
    _assets.Clear();
    held_.reset();
    isDone_ = true;
    progress_ = 1;
    error_ = "物件已呼叫Dispose()銷燬";
}
