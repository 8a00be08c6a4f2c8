#pragma once

#include "core/BaseEvent.h"
#include "data/models/StoreData.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "ui/core/PanelBase.h"
#include "ui/widgets/ScrollRectV2.h"
#include "ui/widgets/ScrollRectV2_Resource.h"
#include "ui/widgets/TabButton.h"

#include <cstdint>
#include <vector>

// The directory of partner stores: all stores or those running an activity, filtered by region
// and optionally by the chain's brand, listed by name.
class StoreInfoPanel : public PanelBase {
public:
    enum class StoreTabType : int32_t { ALLS_TORE = 1, ACTIVI_STORE = 2 };

    StoreInfoPanel() = default;
    StoreInfoPanel(const StoreInfoPanel& other) = default;

    engine::Ref<engine::Text> StoreInfoTitle;
    engine::Ref<engine::Text> AllStoreText;
    engine::Ref<engine::Text> ActivityText;
    engine::Ref<engine::Text> AreaText;
    engine::Ref<engine::Text> TESSOMARText;
    std::vector<engine::Ref<TabButton>> TabButtons;
    engine::Ref<ScrollRectV2_Resource> ScrollRectObj;
    engine::Ref<engine::Dropdown> RegionDropDown;
    engine::Ref<engine::GameObject> StoreNotActivityPanel;
    engine::Ref<engine::Text> StoreNotActivityText;
    engine::Ref<engine::GameObject> FilterTessomarBar;
    engine::Ref<engine::GameObject> FilterTessomarCheck;

    PanelType Type() const override { return PanelType::StorePanel; }
    // objs[0] (bool) opens the activity tab, objs[1] (bool) turns the brand filter on; either
    // missing counts as false, as when an advert link opens the panel with no arguments.
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    void OnClose() override;

    void ShowPage(StoreTabType type);
    void TabSwitch(TabButton* btn);
    void OnClickRegion(int32_t index);
    void OnClickFilterTessomar();
    void SetItemInfo(int32_t index, engine::GameObject* go);
    std::vector<StoreSingleData> GetNowData() const;
    void OnClickClose() { OnClose(); }
    void CloseUI(const Common::Event::EventParam& param);

    StoreTabType nowType() const { return _nowType; }
    int32_t regionId() const { return _regionId; }
    bool isFilterTessomar() const { return _isFilterTessomar; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isFilterTessomar = false;
    StoreTabType _nowType = StoreTabType::ALLS_TORE;
    int32_t _regionId = 0;
};
