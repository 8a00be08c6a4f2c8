#pragma once

#include "engine/object/Component.h"

#include <cstdint>
#include <map>

// The persistent app root: so far its counted input masks and the lobby web service's hooks.
class MainControl : public engine::Behaviour {
public:
    enum class MaskType { Empty = 0, DelayLoading = 1, Loading = 2, ResourceLoading = 3 };

    static MainControl* Instance();

    // Counted: each show adds a holder, each hide removes one, a forced hide drops them all.
    // Types without a mask object do nothing.
    void SetMask(MaskType type, bool isShow, bool isForceHide);
    bool IsMaskShown(MaskType type) const;
    int32_t MaskCount(MaskType type) const;

    MainControl() = default;
    MainControl(const MainControl& other) : Behaviour(other) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Only these two types have mask objects.
    std::map<MaskType, int32_t> dicMask{{MaskType::Empty, 0}, {MaskType::ResourceLoading, 0}};
};
