#pragma once

#include "bingo/base/INotification.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <array>
#include <functional>
#include <vector>

namespace Korvane::Bingo::Client {

// The link markers of the card area: one marker ("Link_0" .. "Link_3") per card, lit for the
// cards with the best chances at the current ball, or for the card the player selected.
class LinkModuleController : public engine::Behaviour, public INotification {
public:
    // The ranking of the best possible cards at a ball, best first; empty when there is none.
    using RankSource = std::function<std::vector<int32_t>(int32_t ballIndex)>;

    engine::Ref<engine::GameObject> mainCardFrame;
    RankSource rankSource;

    void OnNotify(const Notification& notify) override;
    void StandBy();
    void StandByRemainMainCard();

    int32_t CurrentCardID() const { return m_iCurrentCardID; }
    bool IsLit(int32_t card) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AllOff();

    std::array<engine::Ref<engine::GameObject>, 4> m_ary_goLink;
    int32_t m_iCurrentCardID = -1;
    int32_t m_iFirstMainCardID = -1;
};

}  // namespace Korvane::Bingo::Client
