#pragma once

#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/social/QuestsBase.h"
#include "ui/widgets/ScrollRectV2.h"
#include "ui/widgets/ScrollRectV2_Resource.h"

#include <cstdint>
#include <memory>
#include <vector>

// The quests page: the game-rewards bar, the daily quests and the achievements in one list under a
// filter. Not a panel of the panel manager: it is laid out from its template and shown by
// AfterLoadAssest.
class QuestsPanel : public engine::Behaviour {
public:
    enum class DropDownType : int32_t { All = 0, GameRewards = 1, DailyQuests = 2, Achievement = 3 };

    QuestsPanel() = default;
    QuestsPanel(const QuestsPanel& other) = default;

    engine::Ref<ScrollRectV2_Resource> DailyQuestsScrollRect;
    engine::Ref<engine::Dropdown> RegionDropDown;

    // Opens the page from its template under `parent`: today's quests fetched, then shown.
    static engine::Coroutine Open(engine::Ref<engine::GameObject> parent);
    static engine::Coroutine AfterLoadAssest(engine::Ref<engine::GameObject> resObj);
    engine::Coroutine Init();
    void CreateDropdown();
    void OnClickSwitchList(int32_t index);
    void SetScrollRectlItemCount(const Common::Event::EventParam& obj = {});
    void SetQuestsItemInfo(int32_t index, engine::GameObject* go);
    std::vector<std::shared_ptr<QuestsBase>> FilterLists() const;
    static bool FilterAchieveIsCollect(const QuestsBase& data);
    static bool FilterIsCollect(const QuestsBase& data);
    void CloseUI(const Common::Event::EventParam& param = {});
    void OnClose();

    DropDownType dropDownType() const { return _dropDownType; }

    void Awake() override;
    void OnDestroy() override;

private:
    DropDownType _dropDownType = DropDownType::All;
};
