/*
 * Binds the page to one shared entry of AdvIconList and keeps its picture in step. SetItemIndex
 * picks the entry, then SetImage either shows a picture already held or starts a load that reports
 * to ChangeImage. A language change runs the load again for the same entry. ChangeImage compares
 * the index it is given with the bound entry, so a late result for another advert is dropped.
 */
#include "app/lobby/LobbyAdItem.h"

#include "app/lobby/LobbyStageHooks.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/models/AdvData.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "ui/core/PanelManager.h"

#include <string>

using Common::Data::AdDisplayType;
using Common::Data::LobbyData;
using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

void LobbyAdItem::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick().AddListener(engine::Delegate<void()>::Bind(this, &LobbyAdItem::OnClickAD));
}

void LobbyAdItem::SetItemIndex(int32_t index) {
    const auto& adverts = GameDatasManager::Get<LobbyData>().AdvIconList;
    // With three adverts, 0 to 2 bind; -1, 3 or a null list drop the old entry, so a tap then does
    // nothing.
    if (!adverts || index < 0 || index >= static_cast<int32_t>(adverts->size())) {
        engine::Log::Warning("LobbyAdItem", "no side advert at index " + std::to_string(index));
        _data.reset();
        return;
    }
    _data = (*adverts)[static_cast<size_t>(index)];
    SetImage();
    auto* lobby = EventManager::LobbyEvent();
    const EventCallback callback = EventCallback::Bind(this, &LobbyAdItem::OnLanguageChange);
    // OnDisable takes this registration off; only another SetItemIndex puts it back.
    if (lobby) lobby->AddCallbackOnce(LobbyUpdate::ChangeLanguage, callback);
}

void LobbyAdItem::ShowLoading() {
    if (LoadingObj) LoadingObj->SetActive(true);
    if (AdvIconImg) AdvIconImg->gameObject()->SetActive(false);
}

void LobbyAdItem::LoadPicture() {
    auto& load = LobbyStageHooks::Instance().loadAdvIconResource;
    if (!load || !_data) return;
    CoroutineV2::StartCoroutine(load(_data, engine::WeakBind(this, &LobbyAdItem::ChangeImage)));
}

void LobbyAdItem::SetImage() {
    if (!_data) return;
    if (!_data->AdvIcon) {
        ShowLoading();
        LoadPicture();
        return;
    }
    ChangeImage(_data->AdvIndex);
}

void LobbyAdItem::OnLanguageChange(const EventParam&) {
    if (!CheckIsNull()) ShowLoading();
    // Goes straight to the load, since SetImage would just show the picture already held in
    // AdvIcon.
    LoadPicture();
}

bool LobbyAdItem::CheckIsNull() const { return !AdvIconImg || !LoadingObj || !gameObject(); }

void LobbyAdItem::ChangeImage(int32_t advIndex) {
    // A recycled page may show another advert by the time a picture arrives.
    if (CheckIsNull() || !_data || advIndex != _data->AdvIndex) return;
    // The callback brings only an index, so the picture must be in the entry beforehand; the cast
    // is unchecked, so it must be a Sprite.
    AdvIconImg->SetSprite(std::static_pointer_cast<engine::Sprite>(_data->AdvIcon));
    AdvIconImg->gameObject()->SetActive(true);
    LoadingObj->SetActive(false);
}

void LobbyAdItem::OnClickAD() {
    // A click id of 0 turns the tap off, even for Both, which opens by AdvIndex.
    if (!_data || _data->AdvClickId == 0) return;
    switch (static_cast<AdDisplayType>(_data->AdDisplayType)) {
        case AdDisplayType::Both:
            CoroutineV2::StartCoroutine(PanelManager::Instance().OpenAdvPanel(_data->AdvIndex, PopType::None));
            break;
        case AdDisplayType::Side:
            CoroutineV2::StartCoroutine(PanelManager::Instance().OpenAdvSystem(_data->AdvClickId, PopType::None));
            break;
        case AdDisplayType::Panel: break;
    }
}

void LobbyAdItem::OnDisable() {
    // Must name the same object and method as the bind in SetItemIndex.
    if (auto* lobby = EventManager::LobbyEvent())
        lobby->RemoveCallback(LobbyUpdate::ChangeLanguage, EventCallback::Bind(this, &LobbyAdItem::OnLanguageChange));
}

ENGINE_TYPE(LobbyAdItem, "LobbyAdItem") {
    type.Base<engine::Behaviour>()
        .Field("AdvIconImg", &LobbyAdItem::AdvIconImg)
        .Field("LoadingObj", &LobbyAdItem::LoadingObj);
}
