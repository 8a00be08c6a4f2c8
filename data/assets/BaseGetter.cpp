/*
 * Supplies the fallbacks of a getter, which log an error or return an empty result instead of
 * throwing, and the helpers that the kinds build on.
 */
#include "data/assets/BaseGetter.h"

#include "core/DebugEx.h"
#include "core/extensions/StringExtension.h"
#include "data/BundleDataRequest.h"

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

// Key and Ver read through Request without a null check, so this must run before either is called.
void BaseGetter::MakeRequest(bool cacheOrDownload, std::string file, int32_t ver) {
    Request = std::make_shared<DataLoadRequest>();
    Request->cacheOrDownload = cacheOrDownload;
    Request->FileName = std::move(file);
    Request->Ver = ver;
}

std::string BaseGetter::FileStem(const std::string& key) {
    // Directories go first: "audio/town.mp3" becomes "town.mp3", then "town". A key without a
    // slash is kept whole.
    const std::string name = key.substr(key.rfind('/') + 1);
    return StringExtension::ExRemoveExtension(name);
}
