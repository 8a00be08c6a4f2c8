/*
 * Shows the number of added wilds and makes its label swell when the number changes. Awake injects
 * the dependencies and records the label's size, while enabling and disabling register and
 * deregister the view with its mediator. DoChangeWildCount writes the number and chains two font
 * tweens, out to bigFontSize and back to originSize. Both tweens are targeted at the view, so
 * killing by that target ends whichever one is running.
 */
#include "slot/games/Sarvelle/FreeGameCountingView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Sarvelle/FreeGameCountingMediator.h"

namespace Korvane::Slot::Sarvelle {

void FreeGameCountingView::Awake() {
    Injector::Inject(this);
    // Read before a tween has touched the label; read later, it could catch a half-swollen size
    // and ToOriginSize would return to that.
    if (text) originSize = static_cast<float>(text->fontSize());
}

void FreeGameCountingView::OnEnable() {
    if (mediator) mediator->Register(this);
    if (text) text->SetText("0");
}

void FreeGameCountingView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void FreeGameCountingView::OnDestroy() { engine::Tweens::Kill(this); }

void FreeGameCountingView::RunFontSize(float to, float seconds, std::function<void()> then) {
    if (!text) return;
    // A count that arrives during a swell ends the running tween, so two tweens don't write the
    // size at once; the new one starts from the size reached.
    engine::Tweens::Kill(this);
    engine::Ref<engine::Text> label = text;
    auto tween = engine::Tweens::Value(static_cast<float>(text->fontSize()), to, seconds, [label](const float& size) {
        if (label) label->SetFontSize(static_cast<int>(size));
    });
    tween.SetTarget(this);
    if (then) tween.OnComplete(std::move(then));
}

void FreeGameCountingView::DoChangeWildCount(int32_t wildCount) {
    if (text) text->SetText(std::to_string(wildCount));
    RunFontSize(bigFontSize, biggerTime, [this] { ToOriginSize(); });
}

void FreeGameCountingView::ToOriginSize() { RunFontSize(originSize, returnTime, {}); }

void FreeGameCountingView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (!text) return;
    std::string line = "wild counter: " + text->text() + " wilds added";
    if (mediator && mediator->featureProxy && mediator->featureProxy->currentRoundInfo) {
        static const char* const kFeatures[] = {"no special card", "super card", "super card plus"};
        const int32_t index = mediator->featureProxy->specialFeatureIndex();
        const int32_t rows = FeatureProxy::RowsPerReel(index);
        // An index other than 1 or 2 takes the first name, which also keeps the array access in
        // range.
        line += std::string("; this round: ") + kFeatures[index == 1 || index == 2 ? index : 0] + ", " +
                std::to_string(rows) + (rows == 1 ? " row" : " rows") + " of wilds on reels 2 to 5";
    }
    lines.push_back(std::move(line));
}

}  // namespace Korvane::Slot::Sarvelle

ENGINE_TYPE(Korvane::Slot::Sarvelle::FreeGameCountingView, "Korvane.Slot.Sarvelle.FreeGameCountingView") {
    using V = Korvane::Slot::Sarvelle::FreeGameCountingView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("featureUI", &V::featureUI)
        .Field("text", &V::text)
        .Field("bigFontSize", &V::bigFontSize)
        .Field("biggerTime", &V::biggerTime)
        .Field("returnTime", &V::returnTime);
}
