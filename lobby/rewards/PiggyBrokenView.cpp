/*
 * Shows the pig while a purchase is being sent and after it is broken. The waiting pig is chosen
 * by PiggyBankBreakTemp, the broken one by the module's salePig, so the two steps read different
 * sources. Each step activates the object itself, and HideBrokenPig switches it off.
 */
#include "lobby/rewards/PiggyBrokenView.h"

#include "core/extensions/NumberExtension.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/PigBase.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/RewardViews.h"

#include <string>

ENGINE_TYPE(PiggyBrokenView, "PiggyBrokenView") {
    type.Base<engine::Behaviour>()
        .Field("resultMoneyText", &PiggyBrokenView::resultMoneyText)
        .Field("animator", &PiggyBrokenView::animator)
        .Field("audioManager", &PiggyBrokenView::audioManager);
}

int32_t PiggyBrokenView::salePig() const {
    const PiggyBankModule* module = RewardViews::Module<PiggyBankModule>();
    return module ? module->salePig : 0;
}

void PiggyBrokenView::SetResultMoney(int64_t money) {
    RewardViews::SetText(resultMoneyText, NumberExtension::ExFormatNumberWithComma(money));
}

// Looks the animator up on this object only if the field is empty, then keeps it for later calls.
engine::Animator* PiggyBrokenView::TakeAnimator() {
    if (!animator) animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    return animator.Get();
}

void PiggyBrokenView::ShowTempPig() {
    if (!gameObject()) return;
    gameObject()->SetActive(true);
    engine::Animator* live = TakeAnimator();
    if (!live) return;
    // Any other number leaves the object visible without setting a trigger.
    const int32_t pig = PiggyBankModule::PiggyBankBreakTemp();
    if (pig == PigBase::SilverPigNumber)
        live->SetTrigger("TempPink");
    else if (pig == PigBase::GoldPigNumber)
        live->SetTrigger("TempGold");
}

void PiggyBrokenView::ShowBrokenPig() {
    if (!gameObject()) return;
    gameObject()->SetActive(true);
    const int32_t pig = salePig();
    // The trigger's name is the pig number as text, such as "2" for silver.
    if (engine::Animator* live = TakeAnimator()) live->SetTrigger(std::to_string(pig));
    // Without a pig bought in this run there is no break sound to play.
    Tools::AudioManager* sound = audioManager.Get();
    // Pig numbers start at 1 and clips at 0: pig 2 plays clip 1, and a number beyond the list
    // stays silent.
    if (sound && pig >= 1 && static_cast<size_t>(pig) <= sound->AudioClips().size())
        sound->Play(sound->AudioClips()[static_cast<size_t>(pig - 1)]);
}

void PiggyBrokenView::HideBrokenPig() {
    if (gameObject()) gameObject()->SetActive(false);
}
