#pragma once

#include "engine/object/GameObject.h"
#include "slot/framework/link/LinkRespinBoardView.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Norvessa_Fire {

class LinkRespinTimesMediator_200043;

// The game's counter with the collect board: the framework's board, whose flare is a fire that
// lights at the first arrival and stays at the others, put out with the board's collect end.
class LinkRespinTimesView_200043 : public LinkRespinBoardView {
public:
    std::shared_ptr<LinkRespinTimesMediator_200043> mediator_200043;  // injected; the board reports to it
    engine::Ref<engine::GameObject> fireOn;
    engine::Ref<engine::GameObject> fireStay;
    std::string linkFireStay = "linkFireStay";

    LinkRespinTimesView_200043() = default;
    LinkRespinTimesView_200043(const LinkRespinTimesView_200043&) = default;

    void OnSingleLinkFireOn();
    void OnSingleLinkFireStay();
    void HideFireImage();
    void HideCollectBoard() override;

protected:
    void Awake() override;

private:
    void Light(const std::string& state, engine::GameObject* image);
};

class LinkRespinTimesMediator_200043 : public LinkRespinBoardViewMediator {
public:
    void OnSingleLinkFireOn();
    void OnSingleLinkFireStay();

private:
    LinkRespinTimesView_200043* Board() const;
};

}  // namespace Korvane::Slot::Norvessa_Fire
