/*
 * Declares the view of the free game's wild counter, with its label, its tween settings and its
 * console line. The mediator pushes nothing in here by itself: a new number reaches the label
 * through DoChangeWildCount.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Sarvelle {

// Declared only by name because the mediator's header includes this one.
class FreeGameCountingMediator;

// The wild counter: how many wilds the free game has added, its label swelling at each change.
class FreeGameCountingView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<FreeGameCountingMediator> mediator;  // injected
    engine::Ref<engine::GameObject> featureUI;
    engine::Ref<engine::Text> text;
    // Filled in Awake from the label itself, so it isn't among the fields described for
    // reflection.
    float originSize = 0;
    float bigFontSize = 0;
    float biggerTime = 0;
    float returnTime = 0;

    FreeGameCountingView() = default;
    FreeGameCountingView(const FreeGameCountingView&) = default;

    void DoChangeWildCount(int32_t wildCount);
    void ToOriginSize();

    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // `then` runs when the tween completes and may be empty; without a label no tween starts and
    // it isn't called.
    void RunFontSize(float to, float seconds, std::function<void()> then);
};

}  // namespace Korvane::Slot::Sarvelle
