#include "lobby/rewards/DailyRewardView.h"

#include "core/EventManager.h"
#include "engine/reflect/TypeBuilder.h"

void DailyRewardView::Show() {
    if (auto* lobby = Common::Event::EventManager::LobbyEvent())
        lobby->DispatchCallback(Common::Event::EventTable::LobbyUpdate::OnDailyRewardSwitch, engine::ObjectArray{engine::Any(true)});
}

ENGINE_TYPE(DailyRewardView, "DailyRewardView") { type.Base<LobbyBarWidget>().Method("Show", &DailyRewardView::Show); }
