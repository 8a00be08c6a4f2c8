#include "lobby/rewards/RewardBarWidgets.h"

#include "app/lobby/UpDownBar.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "lobby/rewards/DailyRewardView.h"
#include "lobby/rewards/TimedRewardsObj.h"

namespace {

engine::GameObject* Child(engine::Transform* parent, const char* path) {
    engine::Transform* found = parent ? parent->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

template <class W>
void OnTap(engine::GameObject* button, W* widget, void (W::*handler)()) {
    if (auto* control = button ? button->GetComponent<engine::Button>() : nullptr)
        control->onClick().AddListener(engine::Delegate<void()>::Bind(widget, handler));
}

}  // namespace

void RewardBarWidgets::Attach(UpDownBar& bar) {
    engine::Transform* down = bar.transform()->Find("DownBar");
    if (engine::GameObject* coin = Child(down, "TimeRewardButton"); coin && !bar.CoinCollectObj) {
        auto* widget = coin->AddComponent<TimedRewardsObj>();
        widget->CoinCollectText = engine::Ref<engine::GameObject>(Child(coin->transform(), "Text"));
        widget->CoinCollectButton = engine::Ref<engine::GameObject>(coin);
        widget->NotiflyObj = engine::Ref<engine::GameObject>(Child(coin->transform(), "Notifly"));
        OnTap(coin, widget, &TimedRewardsObj::OnClickCollectBtn);
        bar.CoinCollectObj = engine::Ref<LobbyBarWidget>(widget);
    }
    if (engine::GameObject* drawer = Child(down, "DailyRewardView"); drawer && !bar.DailyRewardView) {
        auto* widget = drawer->AddComponent<DailyRewardView>();
        engine::Transform* at = drawer->transform();
        for (const char* part : {"DailyBingo", "DailyBonus"}) {
            auto& states = std::string(part) == "DailyBingo" ? widget->dailyBingoStates : widget->dailyBonusStates;
            const std::string base = std::string("Drawer/") + part;
            states = {engine::Ref<engine::GameObject>(Child(at, (base + "/Waiting").c_str())),
                      engine::Ref<engine::GameObject>(Child(at, (base + "/Available").c_str()))};
            engine::GameObject* timer = Child(at, (base + "/Waiting/Timer").c_str());
            (std::string(part) == "DailyBingo" ? widget->dailyBingoTimerText : widget->dailyBonusTimerText) =
                engine::Ref<engine::Text>(timer ? timer->GetComponent<engine::Text>() : nullptr);
        }
        widget->popAnimation = engine::Ref<engine::GameObject>(Child(at, "Drawer"));
        OnTap(Child(at, "Drawer/DailyBonus/Available/OpenBtn"), widget, &DailyRewardView::OnClickDailyBonusCollect);
        OnTap(Child(at, "Drawer/DailyBingo/Available/OpenBtn"), widget, &DailyRewardView::OnClickDailyBingoCollect);
        OnTap(Child(at, "Drawer/CloseBtn"), widget, &DailyRewardView::Close);
        bar.DailyRewardView = engine::Ref<LobbyBarWidget>(widget);
    }
}
