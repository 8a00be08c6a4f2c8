#pragma once

#include "core/BaseEvent.h"
#include "data/models/StoreData.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/core/PanelManagerHooks.h"
#include "ui/widgets/ScrollRectV2.h"
#include "ui/widgets/ScrollRectV2_Resource.h"

#include <cstdint>
#include <memory>
#include <vector>

// The card of one store of the directory: its name, address, telephone and the games it offers,
// each an icon that opens its game.
class SingleStoreInfoPanel : public engine::Behaviour {
public:
    SingleStoreInfoPanel() = default;
    SingleStoreInfoPanel(const SingleStoreInfoPanel& other) = default;

    engine::Ref<engine::Text> StoreNameTxt;
    engine::Ref<engine::Text> StoreGameTxt;
    engine::Ref<engine::Text> AddressTxt;
    engine::Ref<engine::Text> PhoneTxt;
    engine::Ref<ScrollRectV2_Resource> ScrollRectObj;

    // Loads the card's template, puts a card under `parent` and shows `data` on it; nothing opens
    // when the template cannot be had or the parent is gone meanwhile.
    static engine::Coroutine AddObject(engine::Ref<engine::GameObject> parent, StoreSingleData data);
    void Init(const StoreSingleData& data);
    void SetItemInfo(int32_t index, engine::GameObject* item);
    // The address in a web map search, the number dialled; each tap is reported to analytics.
    void OnClickAddress();
    void OnClickPhone();
    void OnClickClose();
    void CloseUI(const Common::Event::EventParam& param = {});

    const StoreSingleData& data() const { return _data; }
    // The games of the store's list; entries that are not game ids are left out.
    const std::vector<int32_t>& gameIds() const { return gameIds_; }

    void Awake() override;
    void OnDestroy() override;

    static inline std::shared_ptr<PanelBundleRequest> _request;
    // The map service's search; the build's setting (a name that never resolves in this one).
    static constexpr const char* MapSearchAddress = "https://maps.example/maps/search/";

private:
    StoreSingleData _data;
    std::vector<int32_t> gameIds_;
};
