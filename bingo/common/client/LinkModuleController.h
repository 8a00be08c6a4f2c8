#pragma once

#include "bingo/base/INotification.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace Korvane::Bingo::Client {

// The link markers of the card area: one marker ("Link_0", "Link_1", ...) per card place of the
// title's layout, lit for the cards with the best chances at a ball, or for the card chosen as the
// main card. The markers are the children of the component's own object.
class LinkModuleController : public engine::Behaviour, public INotification {
public:
    // Scene values: the main card's frame (only ever hidden here), the card places of the layout
    // (a card id is valid below it), and how many ranked cards a dealt ball marks (an extra ball
    // marks all three).
    engine::Ref<engine::GameObject> mainCardFrame;
    int32_t linkCount = 4;
    int32_t dealtBallLinks = 3;

    void OnNotify(const Notification& notify) override;
    void StandBy();
    void StandByRemainMainCard();

    int32_t CurrentCardID() const { return m_iCurrentCardID; }
    int32_t FirstMainCardID() const { return m_iFirstMainCardID; }
    bool IsLit(int32_t card) const;
    // The cards whose markers are lit, in card order.
    std::vector<int32_t> LitCards() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CheckCardRange(int32_t id) const { return id >= 0 && id < static_cast<int32_t>(m_ary_goLink.size()); }
    void Show(int32_t card);
    void AllOff();
    void OnBallRanked(int32_t ballIndex);
    void OnCardsChanged();
    void OnCardSelected(const Notification& notify);

    std::vector<engine::Ref<engine::GameObject>> m_ary_goLink;
    int32_t m_iCurrentCardID = -1;
    int32_t m_iFirstMainCardID = -1;
};

}  // namespace Korvane::Bingo::Client
