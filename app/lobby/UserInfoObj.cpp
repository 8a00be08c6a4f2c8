/*
 * Shows the player in the top bar and runs the experience tip. Init subscribes to level,
 * experience, avatar and language events, then calls most of the same handlers once so the view
 * starts out filled. Values are read afresh from the user data instead of being kept here, and
 * helpers in the unnamed namespace absorb absent data, tables and labels. The tip can be closed by
 * a second click, by its timer or by a press in the world, and all three end in CloseTip.
 * OnDisable takes back what Init registered.
 */
#include "app/lobby/UserInfoObj.h"

#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/extensions/StringExtension.h"
#include "core/timer/ITimer.h"
#include "core/timer/TimerEx.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/bundles/CommonSourceManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LoginData.h"
#include "data/models/ResourceManager.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetParse.h"
#include "engine/tween/Tweens.h"
#include "ui/core/GlobalInputManager.h"
#include "ui/core/PanelManager.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

using Common::Data::CSGameConfig;
using Common::Data::UserData;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using Common::Event::EventTable::UserUpdate;
using LobbyViewSupport::Msg;
using LobbyViewSupport::SetText;

namespace {

// The resource that Money picks out of a level row's bonus columns.
constexpr int32_t MoneyResource = 2;
// An avatar id that stands for the picture of the social login instead of an entry in the icon
// set.
constexpr int32_t SocialPictureAvatar = 99;

// Null until the user data is loaded, so callers test it before use.
UserData* User() { return GameDatasManager::Contains<UserData>() ? &GameDatasManager::Get<UserData>() : nullptr; }

// Null when the level table is not loaded; the callers also take null to mean that there is no
// such level.
const Common::Settings::TablesV3::LevelTableRow* LevelRow(int32_t level) {
    if (!TableManager::ContainsTable("#level")) return nullptr;
    return CSSettingsV3::Level()->Item(level);
}

// The flag selects the column: AdsBouns with adverts, TreasureBonus without. A null row counts as
// no bonus.
int64_t Money(const Common::Settings::TablesV3::LevelTableRow* row, bool adverts) {
    if (!row) return 0;
    try {
        return BGUtility::GetResourceValue(adverts ? row->AdsBouns : row->TreasureBonus, MoneyResource);
    } catch (const std::exception& error) {
        // A broken level row shows no bonus rather than a wrapped one.
        engine::Log::Error("UserInfoObj", "level " + std::to_string(row->Id) + ": " + error.what());
        return 0;
    }
}

// A prefab with fewer labels than texts is allowed: an index past the end is skipped.
void SetAt(const std::vector<engine::Ref<engine::Text>>& labels, size_t index, const std::string& text) {
    if (index < labels.size()) SetText(labels[index], text);
}

}  // namespace

// Level 0 stands for a player whose data is not loaded yet, which keeps the level below a positive
// cap.
int32_t UserInfoObj::UserLevel() const {
    const UserData* user = User();
    return user ? user->Level() : 0;
}

engine::Coroutine UserInfoObj::Init() {
    // The tip starts closed whatever state the prefab left it in.
    LobbyViewSupport::SetActive(ExpTipObj, false);
    auto* users = EventManager::UserEvent();
    LobbyViewSupport::AddOnce(users, UserUpdate::LEVEL,
                              Common::Event::EventCallback::Bind(this, &UserInfoObj::LevelUpEvent));
    LobbyViewSupport::AddOnce(users, UserUpdate::EXP,
                              Common::Event::EventCallback::Bind(this, &UserInfoObj::UpdataExp));
    LobbyViewSupport::AddOnce(users, UserUpdate::AvatarIndex,
                              Common::Event::EventCallback::Bind(this, &UserInfoObj::SetAvatarPic));
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::ChangeLanguage,
                              Common::Event::EventCallback::Bind(this, &UserInfoObj::OnLanguageChange));
    if (const UserData* user = User(); user && TextNickName) TextNickName->SetText(user->NickName.value_or(""));
    // The handlers ignore their payload, so null is enough to draw the first state.
    LevelUpEvent(nullptr);
    SetAvatarPic(nullptr);
    UpdataExp(nullptr);
    SetTipTexts();
    // Reset before reading, so a second Init with a bad or absent setting does not keep the
    // earlier time. A value of 40000 parses but is above 32767, so it is logged and the time stays
    // 0.
    _tipCloseTime = 0;
    if (TableManager::ContainsTable("#config")) {
        if (const auto* row = CSSettingsV3::Config()->Item(2)) {
            int32_t seconds = 0;
            // A 16-bit setting: anything else leaves the tip without its own close time.
            if (engine::NetParse::TryParse(row->Value, seconds) && seconds >= std::numeric_limits<int16_t>::min() &&
                seconds <= std::numeric_limits<int16_t>::max())
                _tipCloseTime = seconds;
            else
                engine::Log::Warning("UserInfoObj",
                                     "[UserInfoObj]:Tip close time is not a 16-bit number: " + row->Value);
        }
    }
    // The test keeps a repeated Init from subscribing twice. The delegate is stored because the
    // same one is needed to unsubscribe.
    if (!worldTouch_) {
        worldTouch_ = engine::WeakBind(this, &UserInfoObj::OnWorldMouseDown);
        GlobalInputManager::OnWorldMouseDown += worldTouch_;
    }
    co_return;
}

void UserInfoObj::UpdataExp(const Common::Event::EventParam&) {
    const UserData* user = User();
    if (!user) return;
    // The experience needed is stored in the row of the next level: a player at level 7 is
    // measured against row 8.
    const auto* next = LevelRow(user->Level() + 1);
    const float needed = next ? static_cast<float>(next->Exp) : 0.0f;
    // Past the last level nothing more is needed: a full bar rather than a division by zero.
    const float ratio = needed > 0.0f ? static_cast<float>(user->Exp) / needed : 1.0f;
    const float floored = std::floor(ratio * 100.0f);
    // Rounding down keeps 100% for a bar that is really full: 599 of 600 reads 99%. The limit is
    // applied while the value is still a float, so a huge ratio is not converted to an integer it
    // does not fit.
    const int32_t percent = floored >= 100.0f ? 100 : static_cast<int32_t>(floored);
    SetText(ExpPrecent, std::to_string(percent) + "%");
    if (!ExpBar) return;
    // The tween holds its own reference to the slider and not this object, and tests it on each
    // step, as the slider may be gone before the half second is over.
    engine::Ref<engine::Slider> bar = ExpBar;
    engine::Tweens::To([bar] { return bar ? bar->value() : 0.0f; },
                       [bar](const float& value) {
                           if (bar) bar->SetValue(value);
                       },
                       ratio, ExpBarSeconds);
}

// Redraws what depends on the level: the number, the tip, and the choice between the bar and the
// maximum text, of which one is shown at a time.
void UserInfoObj::LevelUpEvent(const Common::Event::EventParam&) {
    const int32_t level = UserLevel();
    SetText(LevelTxt, std::to_string(level));
    UpdateNextExp();
    const bool atCap = level >= CSGameConfig::LimitMaxLevel;
    LobbyViewSupport::SetActive(ExpBarObj, !atCap);
    LobbyViewSupport::SetActive(MaxText, atCap);
    if (atCap && MaxText) {
        if (engine::Text* text = MaxText->GetComponentInChildren<engine::Text>(true)) text->SetText(Msg(861));
    }
}

// Fills the lines of the tip that depend on the level. With a cap of 50, level 7 shows the
// experience still missing and the bonuses of row 8, while level 50 shows the cap in the title and
// the bonuses of row 50 itself.
void UserInfoObj::UpdateNextExp() {
    const int32_t level = UserLevel();
    const int32_t cap = CSGameConfig::LimitMaxLevel;
    const std::string value = Msg(860);
    if (level < cap) {
        const auto* next = LevelRow(level + 1);
        const UserData* user = User();
        SetAt(TitleTexts, 0, Msg(855));
        SetAt(ValueTexts, 0, StringExtension::ExCombineString(value, user ? user->ExpDiff() : 0));
        SetAt(ValueTexts, 1, StringExtension::ExCombineString(value, Money(next, false)));
        SetAt(ValueTexts, 2, StringExtension::ExCombineString(value, Money(next, true)));
    } else {
        const auto* top = LevelRow(cap);
        SetAt(TitleTexts, 0, StringExtension::ExCombineString(Msg(859), cap));
        SetAt(ValueTexts, 0, StringExtension::ExCombineString(value, Msg(861)));
        SetAt(ValueTexts, 1, StringExtension::ExCombineString(value, Money(top, false)));
        SetAt(ValueTexts, 2, StringExtension::ExCombineString(value, Money(top, true)));
    }
}

// These titles depend on the language alone. Title 0 changes with the level and is left to
// UpdateNextExp.
void UserInfoObj::SetTipTexts() {
    SetAt(TitleTexts, 1, Msg(856));
    SetAt(TitleTexts, 2, Msg(857));
    SetAt(TitleTexts, 3, Msg(858));
}

void UserInfoObj::SetAvatarPic(const Common::Event::EventParam&) {
    if (!HeadImage) return;
    const UserData* user = User();
    // Without user data the id is 1, the same icon that serves as fallback further down.
    const int32_t id = user ? user->AvatarId() : 1;
    AvatarIconSetting* icons = CommonSourceManager::Instance()->AvatarIcon.get();
    auto icon = [icons](size_t index) { return icons ? icons->GetSprite(index) : nullptr; };
    if (id == SocialPictureAvatar) {
        const bool social = GameDatasManager::Contains<Common::Data::LoginData>() &&
                            GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform == LoginPlatform::Facebook;
        // The user pointer needs no test here: a null user gave id 1 above, so this branch is
        // reached with a loaded user. A picture that has not arrived yet also ends in the fallback
        // icon.
        if (social && user->FbProfilePic()) {
            HeadImage->SetSprite(
                engine::Sprite::Create(std::static_pointer_cast<engine::Texture2D>(user->FbProfilePic())));
        } else {
            HeadImage->SetSprite(icon(1));
        }
        return;
    }
    // With ten icons the ids 0 to 9 are used as they are; -1 or 10 falls back to icon 1 instead of
    // reading outside the list.
    const bool inSet = icons && id >= 0 && static_cast<size_t>(id) < icons->SourceIcon.size();
    HeadImage->SetSprite(icon(inSet ? static_cast<size_t>(id) : 1));
}

// Rewrites just the texts; level number, bar and avatar do not depend on the language. The maximum
// text is touched at the cap, where LevelUpEvent shows it.
void UserInfoObj::OnLanguageChange(const Common::Event::EventParam&) {
    UpdateNextExp();
    SetTipTexts();
    if (UserLevel() >= CSGameConfig::LimitMaxLevel && MaxText) {
        if (engine::Text* text = MaxText->GetComponentInChildren<engine::Text>(true)) text->SetText(Msg(861));
    }
}

bool UserInfoObj::IsTipShown() const { return ExpTipObj && ExpTipObj->activeSelf(); }

// Works as a toggle. The values are refreshed before the tip is shown.
void UserInfoObj::OnClickTip() {
    if (IsTipShown()) {
        CloseTip();
        return;
    }
    UpdateNextExp();
    LobbyViewSupport::SetActive(ExpTipObj, true);
    // The weak binding matters because the timer may fire after this object is gone. The timer is
    // kept so that an earlier close can remove it.
    _timer =
        TimerEx::Countdown(this, static_cast<float>(_tipCloseTime))
            ->OnCompleted(Molvek::Timer::Core::TimerCallback(engine::WeakBind(this, &UserInfoObj::OnClickCloseTip)));
    _timer->Start(0);
}

// The timer's callback type passes a float that is of no use here.
void UserInfoObj::OnClickCloseTip(float) { CloseTip(); }

// May be called repeatedly: without a timer it just hides the tip. Dropping the timer keeps an old
// countdown from closing a tip that was opened again later.
void UserInfoObj::CloseTip() {
    LobbyViewSupport::SetActive(ExpTipObj, false);
    if (!_timer) return;
    _timer->Remove();
    _timer.reset();
}

void UserInfoObj::OnWorldMouseDown(engine::Vector3) {
    if (IsTipShown()) CloseTip();
}

// Without the profile hook the panel still opens, with an empty argument list.
void UserInfoObj::OnClickProfileBtn() {
    const auto& makeProfile = LobbyPanelHooks::Instance().playerProfile;
    engine::ObjectArray args;
    if (makeProfile) args.push_back(makeProfile());
    StartCoroutine(PanelManager::Instance().AddObject(PanelType::ProfilePanel, LobbyViewSupport::NowCanvas(),
                                                      PopType::None, std::move(args)));
}

// Must mirror the subscriptions of Init, with the same object and methods, or a disabled bar would
// go on receiving events.
void UserInfoObj::OnDisable() {
    auto* users = EventManager::UserEvent();
    LobbyViewSupport::Remove(users, UserUpdate::LEVEL,
                             Common::Event::EventCallback::Bind(this, &UserInfoObj::LevelUpEvent));
    LobbyViewSupport::Remove(users, UserUpdate::EXP, Common::Event::EventCallback::Bind(this, &UserInfoObj::UpdataExp));
    LobbyViewSupport::Remove(users, UserUpdate::AvatarIndex,
                             Common::Event::EventCallback::Bind(this, &UserInfoObj::SetAvatarPic));
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::ChangeLanguage,
                             Common::Event::EventCallback::Bind(this, &UserInfoObj::OnLanguageChange));
    if (worldTouch_) GlobalInputManager::OnWorldMouseDown -= worldTouch_;
    // Emptied after the removal, so a later Init sees that it has to subscribe again and OnDestroy
    // does not remove it twice.
    worldTouch_ = {};
    StopAllCoroutines();
    if (_timer) _timer->Remove();
    _timer.reset();
}

// Covers an object destroyed with the input subscription still in place; after OnDisable the
// delegate is empty and this does nothing.
void UserInfoObj::OnDestroy() {
    if (worldTouch_) GlobalInputManager::OnWorldMouseDown -= worldTouch_;
    worldTouch_ = {};
}

// Prefab data finds the fields by these strings and buttons find the two methods, so a renamed
// string has to change in the data too.
ENGINE_TYPE(UserInfoObj, "UserInfoObj") {
    type.Base<engine::Behaviour>()
        .Field("HeadImage", &UserInfoObj::HeadImage)
        .Field("TextNickName", &UserInfoObj::TextNickName)
        .Field("LevelTxt", &UserInfoObj::LevelTxt)
        .Field("ExpBar", &UserInfoObj::ExpBar)
        .Field("ExpBarObj", &UserInfoObj::ExpBarObj)
        .Field("MaxText", &UserInfoObj::MaxText)
        .Field("ExpTipObj", &UserInfoObj::ExpTipObj)
        .Field("TitleTexts", &UserInfoObj::TitleTexts)
        .Field("ValueTexts", &UserInfoObj::ValueTexts)
        .Field("ExpPrecent", &UserInfoObj::ExpPrecent)
        .Method("OnClickTip", &UserInfoObj::OnClickTip)
        .Method("OnClickProfileBtn", &UserInfoObj::OnClickProfileBtn);
}
