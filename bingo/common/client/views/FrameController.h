#pragma once

#include "bingo/base/INotification.h"
#include "bingo/net/DictionaryConvert.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

#include <vector>

namespace Korvane::Bingo::Client {

// What a title's won-and-possible frame does its own way, as the title's scene gives it.
struct FrameRules {
    // The many-card frame set shows at every card count (a title whose four-card set is unused).
    bool manyCardFramesAlways = false;
    // The possible-win frame plays the level clip of bet against possible win; otherwise the
    // frames only show their figures.
    bool showsPossibleLevel = true;
};

// The possible-win and won frames shown once the dealt balls are over, in the layout for more than
// four cards or for four and fewer; the possible-win frame plays a level clip that grows as the
// bet becomes small against the possible win.
class FrameController : public engine::Behaviour, public INotification {
public:
    // Element 0 the possible-win frame, element 1 the won frame, each with a child "Text".
    std::vector<engine::Ref<engine::GameObject>> m_ary_goWonAndPossible_20;
    std::vector<engine::Ref<engine::GameObject>> m_ary_goWonAndPossible_4;
    // Bet ÷ possible win below the first is level 2, below the second level 1, else level 0.
    std::vector<float> betPossibleRatioLevels{0.01f, 0.1f};
    FrameRules rules;

    void OnNotify(const Notification& notify) override;
    void HU_Number(const MessageDictionary& record);
    void NormalBallOver() { m_bNormalBallOver = true; }
    void StandBy();
    void CashOut() { Hide(); }
    void Hide();
    void SwitchLayoutByCount(int32_t count);

    // The dealt balls of the round are over: the frame shows and hides by the possible win.
    bool bNormalBallOver() const { return m_bNormalBallOver; }
    // The level the possible-win frame shows.
    int32_t level() const { return level_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowText(int32_t element, const engine::Any& value);
    // The possible win and the won amount of the record, where it holds them, in both layouts.
    void ShowFigures(const MessageDictionary& record);

    MessageDictionary m_dic_CreditInfo;
    // The record's argument to the parent, kept between sends so its nodes are reused.
    engine::Any recordArgument_;
    engine::Ref<engine::TextMesh> m_tmCardBet;
    bool m_bNormalBallOver = false;
    int32_t level_ = 0;
};

}  // namespace Korvane::Bingo::Client
