/*
 * Shows the number of cards in play as text and reacts to CardsInPlayChanged while enabled. One
 * notification updates the text, then dims or undims the optional all-cards button, then plays the
 * count's sound. The count is read from the current model, not from the notification, and without
 * a model nothing changes.
 */
#include "bingo/common/client/views/CardCountIndicator.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Client::CardCountIndicator, "Korvane.Bingo.Client.CardCountIndicator") {
    using C = Korvane::Bingo::Client::CardCountIndicator;
    type.Base<engine::Behaviour>()
        .Field("countSounds", &C::countSounds)
        .Field("buttonPanel", &C::buttonPanel)
        .Field("allCardButton", &C::allCardButton);
}

namespace Korvane::Bingo::Client {

using RIZori::PatternBingoModel;

// A missing text mesh is logged, but the button and the sounds keep working.
void CardCountIndicator::Awake() {
    number_ = GetComponent<engine::TextMesh>();
    if (!number_) PBDebug::LogError("CardCountIndicator get text mesh fail");
}

void CardCountIndicator::OnEnable() { PBNotificationCenter::Instance().Attach(this, BingoNotice::CardsInPlayChanged); }
void CardCountIndicator::OnDisable() { PBNotificationCenter::Instance().Detach(this, BingoNotice::CardsInPlayChanged); }

void CardCountIndicator::OnNotify(const Notification& notify) {
    if (notify.m_iMsgCode != BingoNotice::CardsInPlayChanged || !PatternBingoModel::Current()) return;
    const int32_t count = PatternBingoModel::Current()->iCardCount();
    if (engine::TextMesh* text = number_.Get()) text->text = std::to_string(count);
    // Both paths must be set; with either one empty no panel is searched for.
    if (!buttonPanel.empty() && !allCardButton.empty())
        if (engine::GameObject* panel = engine::GameObject::Find(buttonPanel))
            panel->SendMessage(PatternBingoModel::Current()->AllCardsInPlay() ? "DimButton" : "UnDimButton",
                               engine::Any(std::vector<std::string>{allCardButton}),
                               engine::SendMessageOptions::DontRequireReceiver);
    // A count without its sound stays silent.
    if (count < 1 || count > static_cast<int32_t>(countSounds.size())) return;
    // Sounds are stored from count 1, so count 1 plays entry 0 and count 4 plays entry 3.
    if (auto* source = GetComponent<engine::AudioSource>())
        source->PlayOneShot(countSounds[static_cast<size_t>(count - 1)]);
}

}  // namespace Korvane::Bingo::Client
