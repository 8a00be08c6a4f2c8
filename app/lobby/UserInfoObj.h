/*
 * Declares the player view together with the state of its tip. The public references come from the
 * prefab through the type registration, while the private delegate, timer and close time belong to
 * one running instance and are set up by Init and OnClickTip.
 */
#pragma once

#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Molvek::Timer::Core {
// A forward declaration is enough for the shared pointer below and keeps the timer headers out of
// this one.
class ITimer;
}

// The player of the top bar: avatar, nickname, level, experience bar and its tip.
class UserInfoObj : public engine::Behaviour {
public:
    static constexpr float ExpBarSeconds = 0.5f;

    UserInfoObj() = default;
    // Copies the prefab references and leaves out worldTouch_, _timer and _tipCloseTime. The
    // delegate is bound to the source object and its timer closes the source's tip, so a copy has
    // to get its own through Init.
    UserInfoObj(const UserInfoObj& other)
        : Behaviour(other),
          HeadImage(other.HeadImage),
          TextNickName(other.TextNickName),
          LevelTxt(other.LevelTxt),
          ExpBar(other.ExpBar),
          ExpBarObj(other.ExpBarObj),
          MaxText(other.MaxText),
          ExpTipObj(other.ExpTipObj),
          TitleTexts(other.TitleTexts),
          ValueTexts(other.ValueTexts),
          ExpPrecent(other.ExpPrecent) {}

    engine::Ref<engine::Image> HeadImage;
    engine::Ref<engine::Text> TextNickName;
    engine::Ref<engine::Text> LevelTxt;
    engine::Ref<engine::Slider> ExpBar;
    engine::Ref<engine::GameObject> ExpBarObj;
    engine::Ref<engine::GameObject> MaxText;
    engine::Ref<engine::GameObject> ExpTipObj;
    // Title 0 depends on the level, 1 to 3 on the language alone.
    std::vector<engine::Ref<engine::Text>> TitleTexts;
    // In order: experience still needed, bonus, bonus with adverts.
    std::vector<engine::Ref<engine::Text>> ValueTexts;
    engine::Ref<engine::Text> ExpPrecent;

    engine::Coroutine Init();
    // Each ignores its payload and reads the player data.
    void UpdataExp(const Common::Event::EventParam& obj);
    void LevelUpEvent(const Common::Event::EventParam& obj);
    void SetAvatarPic(const Common::Event::EventParam& obj);
    void OnLanguageChange(const Common::Event::EventParam& obj);
    void OnClickTip();
    void OnClickCloseTip(float t);
    void OnClickProfileBtn();
    int32_t UserLevel() const;

    bool IsTipShown() const;
    // Zero unless Init read a valid setting.
    int32_t tipCloseTime() const { return _tipCloseTime; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateNextExp();
    void SetTipTexts();
    void CloseTip();
    void OnWorldMouseDown(engine::Vector3 position);

    // Checks the object is alive: the input event is static and outlives any one bar.
    engine::Delegate<void(engine::Vector3)> worldTouch_;

    // Set while the tip's countdown is held; CloseTip and OnDisable clear it.
    std::shared_ptr<Molvek::Timer::Core::ITimer> _timer;
    int32_t _tipCloseTime = 0;
};
