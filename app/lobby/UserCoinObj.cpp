/*
 * Keeps the credit label in step with the player's money. Init subscribes to the money event and
 * shows the current credit; each later event either starts a tween that feeds ShowCredit or writes
 * the stored credit directly.
 */
#include "app/lobby/UserCoinObj.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/extensions/NumberExtension.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

using Common::Event::EventManager;
using Common::Event::EventTable::UserUpdate;

namespace {

// Zero stands in until the user data is loaded, so the label can be filled early.
int64_t CurrentCredit() {
    return GameDatasManager::Contains<Common::Data::UserData>() ? GameDatasManager::Get<Common::Data::UserData>().Credit
                                                                : 0;
}

}  // namespace

engine::Coroutine UserCoinObj::Init() {
    LobbyViewSupport::AddOnce(EventManager::UserEvent(), UserUpdate::MONEY,
                              Common::Event::EventCallback::Bind(this, &UserCoinObj::UpdateCoin));
    UpdateCoin(nullptr);
    co_return;
}

void UserCoinObj::ShowCredit(int64_t credit) {
    if (UserMoney) UserMoney->SetText(NumberExtension::ExFormatNumberWithComma(credit));
}

void UserCoinObj::UpdateCoin(const Common::Event::EventParam& param) {
    const int64_t* newCredit = LobbyViewSupport::Arg<int64_t>(param, 0);
    const int64_t* change = LobbyViewSupport::Arg<int64_t>(param, 1);
    if (!newCredit || !change) {
        // An absolute change leaves a running count-up alone; it ends on the credit anyway.
        ShowCredit(CurrentCredit());
        return;
    }
    // Stopped before either path below, so an older count-up cannot write over the number shown
    // after a loss.
    if (tween) tween.Kill(false);
    if (*change <= 0) {
        ShowCredit(CurrentCredit());
        return;
    }
    // With a new credit of 1500 and a change of 500, the label runs from 1000 to 1500. At the end
    // the stored credit is read again, in case it moved during the count.
    const int64_t from = *newCredit - *change;
    tween = engine::Tweens::Value<int64_t>(from, *newCredit, CountUpSeconds,
                                           engine::WeakBind(this, &UserCoinObj::ShowCredit))
                .OnComplete(engine::WeakBind(this, [](UserCoinObj& coin) { coin.ShowCredit(CurrentCredit()); }));
}

void UserCoinObj::OnDestroy() {
    if (tween) tween.Kill(false);
    LobbyViewSupport::Remove(EventManager::UserEvent(), UserUpdate::MONEY,
                             Common::Event::EventCallback::Bind(this, &UserCoinObj::UpdateCoin));
}

ENGINE_TYPE(UserCoinObj, "UserCoinObj") { type.Base<engine::Behaviour>().Field("UserMoney", &UserCoinObj::UserMoney); }
