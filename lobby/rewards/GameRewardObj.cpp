/*
 * Drives the game-rewards bar of a quests row, which shows its fill and an info button until it is
 * full and a collect button from then on. ShowOn attaches and wires the widget once per bar, then
 * runs Init on each call to reset the children, subscribe to changes and draw the present state.
 * Later events reach SetTaskValue, which moves the fill over time and chooses the buttons again.
 * Disabling the widget drops its subscriptions, so a row that is shown again needs another ShowOn.
 */
#include "lobby/rewards/GameRewardObj.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "lobby/rewards/GameRewardsBar.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::LobbyUpdate;
using Common::Event::EventTable::UserUpdate;

namespace {

// Gives null when the bar has no child at the path, which leaves the matching reference of the
// widget empty. The bar itself must not be null; ShowOn tests it first.
engine::GameObject* RowChild(engine::GameObject* bar, const char* path) {
    engine::Transform* found = bar->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

}  // namespace

void GameRewardObj::ShowOn(engine::GameObject* bar) {
    if (!bar) return;
    GameRewardObj* widget = bar->GetComponent<GameRewardObj>();
    // Wiring is done just when the component is added. Repeating it on each show would add the
    // click listeners again, and one press would then open the panel several times.
    if (!widget) {
        widget = bar->AddComponent<GameRewardObj>();
        widget->GRBarObj = engine::Ref<engine::GameObject>(RowChild(bar, "Bar"));
        if (engine::GameObject* slider = RowChild(bar, "Bar/Value"))
            widget->GRValueBar = engine::Ref<engine::Slider>(slider->GetComponent<engine::Slider>());
        if (engine::GameObject* text = RowChild(bar, "Bar/Percentage"))
            widget->GRPercentage = engine::Ref<engine::Text>(text->GetComponent<engine::Text>());
        widget->InfoButton = engine::Ref<engine::GameObject>(RowChild(bar, "InfoBtn"));
        widget->GRButton = engine::Ref<engine::GameObject>(RowChild(bar, "CollectBtn"));
        widget->GRCollectTime = engine::Ref<engine::GameObject>(RowChild(bar, "CollectTime"));
        // Pairs each button object with its handler. A missing child, or one without a Button
        // component, is skipped and the other is still wired.
        for (auto [button, handler] : {std::pair{widget->InfoButton.Get(), &GameRewardObj::OnClickInfoBtn},
                                       std::pair{widget->GRButton.Get(), &GameRewardObj::OnClickCollectBtn}})
            if (auto* control = button ? button->GetComponent<engine::Button>() : nullptr)
                control->onClick().AddListener(engine::Delegate<void()>::Bind(widget, handler));
    }
    // Runs for an existing widget too, because OnDisable may have removed its subscriptions since
    // the last show.
    widget->Init();
}

void GameRewardObj::Init() {
    LobbyViewSupport::SetActive(GRButton, false);
    // Init is the one method here that switches this object, so it stays hidden; the other three
    // are set again by SetGameRewardsBarStatus below.
    LobbyViewSupport::SetActive(GRCollectTime, false);
    LobbyViewSupport::SetActive(GRBarObj, false);
    LobbyViewSupport::SetActive(InfoButton, false);
    // ShowOn can lead here again with no OnClose in between, so these registrations have to bear a
    // repeat. OnClose must name the same event and method pairs to undo them.
    LobbyViewSupport::AddOnce(EventManager::UserEvent(), UserUpdate::GameRewards,
                              EventCallback::Bind(this, &GameRewardObj::SetTaskValue));
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::OnCouponDone,
                              EventCallback::Bind(this, &GameRewardObj::OnCouponGet));
    // A row shown afresh says its fill at once, not only after the next change.
    GameRewardsBar::ShowFill(GRValueBar, GRPercentage, GameRewardsBar::PlayerPercentage(), 0);
    SetGameRewardsBarStatus(GameRewardsBar::PlayerBarFull());
}

// True means the bar is full: the collect button replaces both the bar and the info button. With
// false it is the other way round, so the two sets do not show together.
void GameRewardObj::SetGameRewardsBarStatus(bool isTaskstatu) {
    LobbyViewSupport::SetActive(GRButton, isTaskstatu);
    LobbyViewSupport::SetActive(GRBarObj, !isTaskstatu);
    LobbyViewSupport::SetActive(InfoButton, !isTaskstatu);
}

// The event's payload is ignored and the player's current progress is read instead, which lets the
// coupon event share this handler. The fill takes BarSeconds here, against 0 in Init.
void GameRewardObj::SetTaskValue(const EventParam&) {
    GameRewardsBar::ShowFill(GRValueBar, GRPercentage, GameRewardsBar::PlayerPercentage(), BarSeconds);
    SetGameRewardsBarStatus(GameRewardsBar::PlayerBarFull());
}

void GameRewardObj::OnClickCollectBtn() { GameRewardsBar::OpenPanel(PanelType::GameRewardsPanel); }
void GameRewardObj::OnClickInfoBtn() { GameRewardsBar::OpenPanel(PanelType::GameRewardRedeemImmediately); }

// Called from both OnDisable and OnDestroy, so it can run twice for one widget, and the second
// pass must cope with finding nothing to remove.
void GameRewardObj::OnClose() {
    LobbyViewSupport::Remove(EventManager::UserEvent(), UserUpdate::GameRewards,
                             EventCallback::Bind(this, &GameRewardObj::SetTaskValue));
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::OnCouponDone,
                             EventCallback::Bind(this, &GameRewardObj::OnCouponGet));
}

ENGINE_TYPE(GameRewardObj, "GameRewardObj") {
    type.Base<engine::Behaviour>()
        .Field("GRValueBar", &GameRewardObj::GRValueBar)
        .Field("GRBarObj", &GameRewardObj::GRBarObj)
        .Field("InfoButton", &GameRewardObj::InfoButton)
        .Field("GRPercentage", &GameRewardObj::GRPercentage)
        .Field("GRButton", &GameRewardObj::GRButton)
        .Field("GRCollectTime", &GameRewardObj::GRCollectTime)
        .Method("OnClickCollectBtn", &GameRewardObj::OnClickCollectBtn)
        .Method("OnClickInfoBtn", &GameRewardObj::OnClickInfoBtn);
}
