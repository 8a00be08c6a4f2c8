/*
 * Finds the reward nodes in the lobby bar's layout by name and turns each into a working widget.
 * Attach looks up the upper and lower bar and hands them to one function per feature, which adds
 * the component, fills its references, binds taps where the widget needs them and stores the
 * widget in its slot on the bar. A missing node or a slot already filled ends that function early,
 * so a layout may leave a feature out and a second Attach adds no second widget.
 */
#include "lobby/rewards/RewardBarWidgets.h"

#include "app/lobby/UpDownBar.h"
#include "core/extensions/TransformExtension.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "lobby/rewards/BigWheelView.h"
#include "lobby/rewards/DailyRewardView.h"
#include "lobby/rewards/GameRewardUIObj.h"
#include "lobby/rewards/PiggyBankView.h"
#include "lobby/rewards/RewardAds.h"
#include "lobby/rewards/SmallIconAnimMag.h"
#include "lobby/rewards/TimedRewardsObj.h"

#include <string>
#include <vector>

namespace {

// A null parent is passed on as a null transform instead of being dereferenced, so Attach can hand
// down a bar it did not find.
engine::GameObject* Child(engine::GameObject* parent, const std::string& path) {
    return TransformExtension::ExBindGameObject(parent ? parent->transform() : nullptr, path);
}

engine::Text* Label(engine::GameObject* parent, const std::string& name) {
    return TransformExtension::ExBindComponent<engine::Text>(parent ? parent->transform() : nullptr, name);
}

// A missing node or one without a Button component gets no handler, and the rest of the widget is
// still set up. The delegate is bound to the widget's address, so the widget has to live as long
// as the button can be tapped; the buttons bound here are the widget's own node or are looked up
// from it.
template <class W>
void OnTap(engine::GameObject* button, W* widget, void (W::*handler)()) {
    if (auto* control = button ? button->GetComponent<engine::Button>() : nullptr)
        control->onClick().AddListener(engine::Delegate<void()>::Bind(widget, handler));
}

void AttachTimeRewardCoin(UpDownBar& bar, engine::GameObject* down) {
    engine::GameObject* coin = Child(down, "TimeRewardButton");
    // The slot is checked before AddComponent; checked later, a repeated call would leave a second
    // component on the same node.
    if (!coin || bar.CoinCollectObj) return;
    auto* widget = coin->AddComponent<TimedRewardsObj>();
    widget->CoinCollectText = engine::Ref<engine::GameObject>(Child(coin, "Text"));
    widget->CoinCollectButton = engine::Ref<engine::GameObject>(coin);
    widget->NotiflyObj = engine::Ref<engine::GameObject>(Child(coin, "Notifly"));
    // The icon's animation sits on the same node as the widget, which knows it only by its base
    // type.
    widget->SmallCoin = engine::Ref<AnimManagerBasic>(coin->AddComponent<SmallIconAnimMag>());
    OnTap(coin, widget, &TimedRewardsObj::OnClickCollectBtn);
    bar.CoinCollectObj = engine::Ref<LobbyBarWidget>(widget);
}

// One side of the drawer: its countdown while it waits, or the button that opens its panel.
void BindDrawerSide(engine::GameObject* drawer, const std::string& side,
                    std::vector<engine::Ref<engine::GameObject>>& states, engine::Ref<engine::Text>& timer) {
    const std::string waiting = "Drawer/" + side + "/Waiting";
    const std::string available = "Drawer/" + side + "/Available";
    // The order is fixed: index 0 is the waiting node and index 1 the available one. For the side
    // "DailyBingo" the timer is looked up at "Drawer/DailyBingo/Waiting/Timer", beneath the
    // waiting node, so it shows and hides with it.
    states.clear();
    states.emplace_back(Child(drawer, waiting));
    states.emplace_back(Child(drawer, available));
    timer = Label(drawer, waiting + "/Timer");
}

void AttachDailyDrawer(UpDownBar& bar, engine::GameObject* down) {
    engine::GameObject* drawer = Child(down, "DailyRewardView");
    if (!drawer || bar.DailyRewardView) return;
    auto* widget = drawer->AddComponent<DailyRewardView>();
    BindDrawerSide(drawer, "DailyBingo", widget->dailyBingoStates, widget->dailyBingoTimerText);
    BindDrawerSide(drawer, "DailyBonus", widget->dailyBonusStates, widget->dailyBonusTimerText);
    // The "Drawer" node is the parent of both sides and of the close button, so an animation of it
    // moves them together.
    widget->popAnimation = engine::Ref<engine::GameObject>(Child(drawer, "Drawer"));
    OnTap(Child(drawer, "Drawer/DailyBonus/Available/OpenBtn"), widget, &DailyRewardView::OnClickDailyBonusCollect);
    OnTap(Child(drawer, "Drawer/DailyBingo/Available/OpenBtn"), widget, &DailyRewardView::OnClickDailyBingoCollect);
    OnTap(Child(drawer, "Drawer/CloseBtn"), widget, &DailyRewardView::Close);
    bar.DailyRewardView = engine::Ref<LobbyBarWidget>(widget);
}

// The wheel icon of one bar: the bottom bar's shows in the lobby and opens the panel, the top
// bar's shows inside a slot game.
void AttachBigWheel(engine::GameObject* bar, engine::Ref<LobbyBarWidget>& slot, bool downBar) {
    // The slot comes in by reference, so one function serves both bars; each bar has a
    // "WheelButton" of its own and the flag tells the two widgets apart.
    engine::GameObject* button = Child(bar, "WheelButton");
    if (!button || slot) return;
    auto* view = button->AddComponent<BigWheelView>();
    view->root = button;
    view->isDownBarUIObj = downBar;
    view->buttonBoard = button->GetComponent<engine::Image>();
    // Looks up "WheelLook0" to "WheelLook2". An entry is added even for a look that is not found,
    // so an index keeps naming the same look.
    for (int i = 0; i < 3; ++i) view->bigWheelStates.emplace_back(Child(button, "WheelLook" + std::to_string(i)));
    view->wheelMultipleText.emplace_back(Label(button, "WheelMultiple"));
    view->iconBar = Child(button, "WheelBar");
    // The slider is read from the bar's node, so it is set only when that node exists.
    if (view->iconBar) view->iconSlider = view->iconBar->GetComponent<engine::Slider>();
    slot = view;
}

void AttachPiggyBank(UpDownBar& bar, engine::GameObject* down) {
    engine::GameObject* button = Child(down, "PiggyButton");
    if (!button || bar.PiggyBankView) return;
    auto* view = button->AddComponent<PiggyBankView>();
    // The order carries meaning here and in timeEndObj below: locked before unlocked, gold before
    // silver.
    view->lockedState = {Child(button, "PiggyLocked"), Child(button, "PiggyUnlocked")};
    // The node and its label share one path: the object switches the notice on and off, the label
    // sets its text.
    view->underLevelObj = Child(button, "UnderLevel");
    view->gradeUnlockText = Label(button, "UnderLevel");
    view->maxLab = Child(button, "PiggyMax");
    view->countDownObj = Child(button, "CountDown");
    view->timeEndObj = {Child(button, "CountDown/GoldEnd"), Child(button, "CountDown/SilverEnd")};
    view->goldPigTimeText = Label(button, "GoldPigTime");
    view->silverPigTimeText = Label(button, "SilverPigTime");
    bar.PiggyBankView = view;
}

// The rewarded-advert button: its label while a video may be watched, the countdown otherwise. The
// button's own message plays the video.
void AttachRewardAds(UpDownBar& bar, engine::GameObject* down) {
    engine::GameObject* button = Child(down, "RewardAdsButton");
    if (!button || bar.RewardAds) return;
    auto* widget = button->AddComponent<RewardAds>();
    // This takes the button's "Text" node, not the button itself, so hiding it leaves the button
    // and its countdown in place.
    widget->AdsPlayButton = engine::Ref<engine::GameObject>(Child(button, "Text"));
    widget->AdsFreeCoinText = engine::Ref<engine::GameObject>(Child(button, "FreeCoin"));
    widget->AdsCountTimeText = engine::Ref<engine::Text>(Label(button, "CountTime"));
    widget->RewardAnimMag = engine::Ref<RewardAnimMag>(button->AddComponent<RewardAnimMag>());
    bar.RewardAds = engine::Ref<LobbyBarWidget>(widget);
}

// The game-rewards bar of the top bar: its fill and the two buttons that open its panels.
void AttachGameRewards(UpDownBar& bar, engine::GameObject* up) {
    engine::GameObject* root = Child(up, "GameRewards");
    if (!root || bar.GameRewardUIObj) return;
    // The bar's two notice animations, which the widget finds on its own object.
    root->AddComponent<StoreCollectObjAnimMag>();
    root->AddComponent<StoreCollectObj2AnimMag>();
    auto* widget = root->AddComponent<GameRewardUIObj>();
    widget->GRBarObj = engine::Ref<engine::GameObject>(Child(root, "Bar"));
    // Without the "Bar/Value" node the fill reference stays empty, and the rest of the bar is
    // still bound.
    if (engine::GameObject* slider = Child(root, "Bar/Value"))
        widget->GRValueBar = engine::Ref<engine::Slider>(slider->GetComponent<engine::Slider>());
    widget->GRPercentage = engine::Ref<engine::Text>(Label(root, "Bar/Percentage"));
    widget->GRText = engine::Ref<engine::Text>(Label(root, "Bar/Text"));
    widget->InfoButton = engine::Ref<engine::GameObject>(Child(root, "InfoBtn"));
    widget->GRButton = engine::Ref<engine::GameObject>(Child(root, "CollectBtn"));
    // The taps go through the references set just above, so these two lines have to follow them.
    OnTap(widget->InfoButton.Get(), widget, &GameRewardUIObj::OnClickInfoBtn);
    OnTap(widget->GRButton.Get(), widget, &GameRewardUIObj::OnClickCollectBtn);
    bar.GameRewardUIObj = engine::Ref<LobbyBarWidget>(widget);
}

}  // namespace

// The lower bar is looked up once and shared, while the big wheel is attached twice, once for each
// bar and slot. Each call fills a different slot, so none of them depends on another having
// succeeded.
void RewardBarWidgets::Attach(UpDownBar& bar) {
    AttachGameRewards(bar, Child(bar.gameObject(), "UpBar"));
    engine::GameObject* down = Child(bar.gameObject(), "DownBar");
    AttachTimeRewardCoin(bar, down);
    AttachDailyDrawer(bar, down);
    AttachBigWheel(down, bar.DownBigWheelView, true);
    AttachBigWheel(Child(bar.gameObject(), "UpBar"), bar.UpBigWheelView, false);
    AttachPiggyBank(bar, down);
    AttachRewardAds(bar, down);
}
