/*
 * Shows the jackpot pool amount, hidden at first and revealed on request. Start shrinks the label
 * to nothing and switches the background off; StartPlayJackPotPoolAnimation undoes both. The
 * number can be set at any time, since writing the text does not reveal it.
 */
#include "bingo/common/minigame/MiniGameJackPotPoolUI.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::MiniGameJackPotPoolUI, "Korvane.Bingo.Common.MiniGameJackPotPoolUI") {
    using C = Korvane::Bingo::Common::MiniGameJackPotPoolUI;
    type.Base<Behaviour>()
        .Field("m_JackPotPoolText", &C::m_JackPotPoolText)
        .Field("m_BackgroundAnimation", &C::m_BackgroundAnimation)
        .Field("m_BackgroundClip", &C::m_BackgroundClip);
}

namespace Korvane::Bingo::Common {

void MiniGameJackPotPoolUI::Start() {
    if (TextMesh* label = m_JackPotPoolText.Get()) label->transform()->SetLocalScale(Vector3::zero());
    if (SpriteSheetAnimation* background = m_BackgroundAnimation.Get()) background->gameObject()->SetActive(false);
}

void MiniGameJackPotPoolUI::SetPoolNumber(int32_t number) {
    // The format groups thousands and gives no digits for zero: 1234567 reads e1,234,567 and 0
    // reads just e.
    if (TextMesh* label = m_JackPotPoolText.Get()) label->text = "e" + NetFormat::ToString(number, "#,#");
}

void MiniGameJackPotPoolUI::StartPlayJackPotPoolAnimation() {
    if (TextMesh* label = m_JackPotPoolText.Get())
        if (CustomTweenScale* tween = label->GetComponent<CustomTweenScale>()) tween->Play(false);
    if (SpriteSheetAnimation* background = m_BackgroundAnimation.Get()) {
        // Start switched this object off, so it has to be active again for the clip to be seen.
        background->gameObject()->SetActive(true);
        background->Play(m_BackgroundClip);
    }
}

}  // namespace Korvane::Bingo::Common
