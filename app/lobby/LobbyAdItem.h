#pragma once

#include "core/BaseEvent.h"
#include "data/models/LobbyData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <memory>

// One page of the lobby's side-advert carousel: the advert's picture (a loading state while it
// arrives, reloaded on a language change) and, on a tap, its advert or system panel.
class LobbyAdItem : public engine::Behaviour {
public:
    using EventParam = Common::Event::EventParam;

    engine::Ref<engine::Image> AdvIconImg;
    engine::Ref<engine::GameObject> LoadingObj;

    LobbyAdItem() = default;
    LobbyAdItem(const LobbyAdItem& other)
        : Behaviour(other), AdvIconImg(other.AdvIconImg), LoadingObj(other.LoadingObj) {}

    // An index outside the advert list leaves the page empty.
    void SetItemIndex(int32_t index);
    void SetImage();
    void OnLanguageChange(const EventParam& obj);
    bool CheckIsNull() const;
    void ChangeImage(int32_t advIndex);
    void OnClickAD();

    const std::shared_ptr<AdvIconSingleData>& Data() const { return _data; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void LoadPicture();
    void ShowLoading();

    std::shared_ptr<AdvIconSingleData> _data;
};
