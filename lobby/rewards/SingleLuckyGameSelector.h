#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>

// One hidden selector of the lucky bonus board: a pick reveals the kind the round's pattern holds
// next, whichever selector is tapped.
class SingleLuckyGameSelector : public engine::Behaviour {
public:
    enum JackpotType : int32_t { Minor = 0, Major = 1, Grand = 2, Idle = 3 };

    static constexpr const char* IDLE = "Idle";
    static constexpr const char* SHOWMINOR = "Show_HitMinor";
    static constexpr const char* SHOWMAJOR = "Show_HitMajor";
    static constexpr const char* SHOWGRAND = "Show_HitGrand";
    static constexpr const char* HITMINOR = "Play_HitMinor";
    static constexpr const char* HITMAJOR = "Play_HitMajor";
    static constexpr const char* HITGRAND = "Play_HitGrand";
    static constexpr const char* WINMINOR = "Play_WinMinor";
    static constexpr const char* WINMAJOR = "Play_WinMajor";
    static constexpr const char* WINGRAND = "Play_WinGrand";
    static constexpr const char* NOHITMINOR = "Play_NoHitMinor";
    static constexpr const char* NOHITMAJOR = "Play_NoHitMajor";
    static constexpr const char* NOHITGRAND = "Play_NoHitGrand";

    engine::Ref<engine::Animator> ani;
    int32_t Index = 0;
    engine::Ref<engine::GameObject> button;
    bool IsShow = false;
    std::function<void(int32_t)> ClickEvent;
    JackpotType WinType = Idle;
    // The kind shown, as a player reads it once the selector is revealed.
    engine::Ref<engine::Text> kindText;

    SingleLuckyGameSelector() = default;
    SingleLuckyGameSelector(const SingleLuckyGameSelector& other)
        : Behaviour(other), ani(other.ani), Index(other.Index), button(other.button), kindText(other.kindText) {}

    void Init(int32_t idx, std::function<void(int32_t)> clickEvent);
    void OnClick();
    void OnHit(int32_t hitType);
    void ShowResult(int32_t hitType, bool isWin);
    void ShowRecovery(int32_t hitType);
    void OnReset();
    void PlayAnim_Hit(const char* trigger) { Fire(trigger); }
    void PlayAnim_Win(const char* trigger) { Fire(trigger); }
    void PlayAnim_NoHit(const char* trigger) { Fire(trigger); }

    const char* lastTrigger() const { return lastTrigger_; }
    static const char* KindName(int32_t kind);

private:
    void Fire(const char* trigger);
    // Shows the kind and takes the selector out of play.
    void Reveal(int32_t kind);

    const char* lastTrigger_ = nullptr;
};
