/*
 * Fills one row of the mail list and hands a tap on its collect button to the callback it was
 * given. SetItemIndex stores the mail and the callback, then UpdateUI draws from the stored copy.
 * A tap passes the mail out together with a function that plays the reward effect, to be called
 * once the rewards are known. Crediting happens through that function: by the effect while the row
 * lives, directly otherwise.
 */
#include "lobby/social/MailItemObj.h"

#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/CustomTimeExtension.h"
#include "data/models/ResourceItemType.h"
#include "data/models/ResourceManager.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <charconv>
#include <exception>

namespace {

void RemoveChildren(engine::Transform* parent) {
    if (!parent) return;
    // Runs from the last child down, because DestroyImmediate takes a child out at once and an
    // ascending index would then skip its neighbour.
    for (int32_t i = parent->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(parent->GetChild(i)->gameObject());
}

}  // namespace

// A row can be given another mail later, so what the previous one left in both containers goes
// first. The data must be stored before UpdateUI, which returns at once without it.
void MailItemObj::SetItemIndex(const MailItemData& data, CollectCallback collectCallback) {
    if (CollectBtnText) CollectBtnText->SetText(LobbyViewSupport::Msg(87));
    RemoveChildren(ItemContainer.Get());
    RemoveChildren(FxContainer.Get());
    _data = data;
    _collectCallback = std::move(collectCallback);
    UpdateUI();
}

void MailItemObj::UpdateUI() {
    if (!_data) return;
    RemoveChildren(ItemContainer.Get());
    const Json lists = _data->RewardLists();
    if (lists != nullptr && ItemContainer)
        for (int32_t i = 0; i < lists.Count(); ++i)
            for (const auto& item : ResourceManager::GetResoureItemsFromServer(lists[i]))
                if (item) item->AddIconObj(ItemContainer.Get(), Json());
    if (TitleTxt) TitleTxt->SetText(_data->Title());
    if (DateTxt) {
        // The date arrives as text holding seconds. Text that is no number leaves the 0 in place,
        // since from_chars reports errors without throwing. Month and day are not padded, as in
        // 2024/3/5.
        int64_t seconds = 0;
        const std::string& text = _data->Date();
        std::from_chars(text.data(), text.data() + text.size(), seconds);
        const engine::DateTime date = CustomTimeExtension::ToDateTimeV2(seconds);
        DateTxt->SetText(std::to_string(date.Year()) + "/" + std::to_string(date.Month()) + "/" +
                         std::to_string(date.Day()));
    }
}

void MailItemObj::OnClickCollect() {
    if (!_data || !_collectCallback) return;
    // The row is held through a Ref rather than by `this`, because the answer may come after the
    // row has been destroyed.
    _collectCallback(*_data, [row = engine::Ref<MailItemObj>(this)](const RewardRows& rewards, bool isCollectAll) {
        if (MailItemObj* live = row.Get())
            live->CollectFx(rewards, isCollectAll);
        else
            ResourceManager::AddResourceItemsFromServer(rewards);  // the row went; the credit still lands
    });
}

void MailItemObj::CollectFx(const RewardRows& rewards, bool) { PlayRewardEffect(rewards, FxContainer.Get()); }

void MailItemObj::PlayRewardEffect(const RewardRows& rewards, engine::Transform* start) {
    // The rewards are copied into the closure, as the effect may call it after the caller's list
    // is gone.
    std::function<void()> credit = [rewards] { ResourceManager::AddResourceItemsFromServer(rewards); };
    int64_t money = 0;
    // A failed read only costs the amount shown: money stays 0 and the effect still starts, so the
    // credit closure is still handed on.
    try {
        money = BGUtility::GetResourceValue(rewards, static_cast<int32_t>(ResourceItemType::MONEY));
    } catch (const std::exception& e) {
        engine::Log::Warning("MailItemObj", std::string("a reward list whose money does not read: ") + e.what());
    }
    LobbyPanelHooks::PlayRewardEffect(money, RewardFXType::CustomStartPos, start, std::move(credit), {});
}

ENGINE_TYPE(MailItemObj, "MailItemObj") {
    type.Base<engine::Behaviour>()
        .Field("ItemContainer", &MailItemObj::ItemContainer)
        .Field("TitleTxt", &MailItemObj::TitleTxt)
        .Field("DateTxt", &MailItemObj::DateTxt)
        .Field("FxContainer", &MailItemObj::FxContainer)
        .Field("CollectBtnText", &MailItemObj::CollectBtnText)
        .Method("OnClickCollect", &MailItemObj::OnClickCollect);
}
