/*
 * Finds the bundle of an advert's side icon and loads its sprite into the advert record. The load
 * holds the record weakly across its waits, so a record dropped meanwhile ends the routine instead
 * of being kept alive by it.
 */
#include "app/lobby/AdvIconResource.h"

#include "app/lobby/LobbyViewSupport.h"
#include "data/CSSettingsV3.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/SpriteAssetBundleRequest.h"

#include <cctype>

std::string AdvIconResource::BundleName(const AdvIconSingleData& data) {
    // The table is checked before the book is read; a missing table gives the same empty name as a
    // missing row.
    if (!TableManager::ContainsTable("#adv#advList")) return {};
    const auto* row = CSSettingsV3::Adv()->AdvList()->Item(data.AdvIndex);
    std::string name = row ? row->BundleName.StringValue().value_or("") : std::string();
    // The step through unsigned char matters: std::tolower is undefined for a negative char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string AdvIconResource::Path(const AdvIconSingleData& data) {
    return "advside/" + BundleName(data) + "/" + LobbyViewSupport::LanguagePath();
}

engine::Coroutine AdvIconResource::LoadAdvIconResource(std::weak_ptr<AdvIconSingleData> data,
                                                       std::function<void(int32_t)> CompleteCallBack) {
    co_yield engine::WaitForSeconds(0.1f);
    std::shared_ptr<AdvIconSingleData> record = data.lock();
    // The record may have been dropped during the delay; nothing has been requested yet, so the
    // routine just ends.
    if (!record) co_return;
    auto request =
        std::make_shared<SpriteAssetBundleRequest>(PathSetting::Web(), Path(*record), LobbyViewSupport::LanguageName());
    request->IsShowMask = false;
    record.reset();  // not held across the load
    co_yield LobbyAssetBundleManager::Instance()->LoadAssetBundle(request);
    // Locked a second time because the load may take many frames. If the record is gone, neither
    // the sprite is stored nor the callback called.
    record = data.lock();
    if (!record) co_return;
    record->AdvIcon = request->GetSprite();
    const int32_t index = record->AdvIndex;
    if (CompleteCallBack) CompleteCallBack(index);
}

std::shared_ptr<engine::Sprite> AdvIconResource::IconSprite(const AdvIconSingleData& data) {
    // This cast is not checked at run time: it relies on AdvIcon holding nothing but a sprite,
    // which is what LoadAdvIconResource stores.
    return std::static_pointer_cast<engine::Sprite>(data.AdvIcon);
}
