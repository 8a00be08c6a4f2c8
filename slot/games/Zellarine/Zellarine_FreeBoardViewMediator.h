/*
 * Declares the mediator that listens for the hiding of the free background and holds its own
 * reference to the Zellarine board view.
 */
#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/games/Zellarine/Zellarine_FreeBoardView.h"

namespace Korvane::Slot::Zellarine {

class Zellarine_FreeBoardViewMediator : public FreeBoardViewMediator {
public:
    engine::Ref<Zellarine_FreeBoardView> zellarineView;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void OnHideFreeSceneBackground();
};

}  // namespace Korvane::Slot::Zellarine
