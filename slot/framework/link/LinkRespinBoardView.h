#pragma once

#include "engine/render/TextMesh.h"
#include "slot/framework/link/LinkRespinTimesMediator.h"
#include "slot/framework/link/LinkRespinTimesView.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

class LinkRespinBoardViewMediator;

// The respin counter joined with the collect board: it also flares as each cell's value arrives,
// plays its collect end once the collect is done (then its total label empties), and goes when
// the grid returns to the base look.
class LinkRespinBoardView : public LinkRespinTimesView {
public:
    std::shared_ptr<LinkRespinBoardViewMediator> mediator_Board;  // injected; the board reports to it
    engine::Ref<engine::TextMesh> TMP_collectPointText;
    std::string collectEndAnimation = "Link_CollectEnd";
    std::string collectPointEffectAnimation = "linkFireOn";

    LinkRespinBoardView() = default;
    LinkRespinBoardView(const LinkRespinBoardView&) = default;

    void ShowCollectPointEffect();
    virtual void HideCollectBoard();
    void DeactivatePanel();

protected:
    void Awake() override;
};

class LinkRespinBoardViewMediator : public LinkRespinTimesMediator {
public:
    void ShowCollectPointEffect();
    void HideCollectBoard();
    void DeactivatePanel();

private:
    LinkRespinBoardView* Board() const;
};

}  // namespace Korvane::Slot
