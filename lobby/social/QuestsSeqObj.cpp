/*
 * Fills one row of the quests page from a QuestsBase. Init stores the quest and draws text,
 * progress, icon, buttons and look from it, then sets the reward list's item count;
 * SetRewardItemInfo fills single reward cells from the same stored quest. The click handlers pass
 * on to that quest and do nothing while there is none.
 */
#include "lobby/social/QuestsSeqObj.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/widgets/RewardItem.h"

namespace {

// A missing image or a sprite list that is too short leaves the current picture in place.
void SetSpriteAt(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites, size_t index) {
    if (image && index < sprites.size()) image->SetSprite(sprites[index]);
}

}  // namespace

void QuestsSeqObj::Awake() {
    if (RewardsScrollRect)
        RewardsScrollRect->OnItemIndexChanged().AddListener(engine::WeakBind(this, &QuestsSeqObj::SetRewardItemInfo));
}

// The row is redrawn from the quest's state at this moment, so a later change of progress needs
// another Init. With null data the old texts stay, but clicks no longer reach a quest.
void QuestsSeqObj::Init(std::shared_ptr<QuestsBase> data) {
    _data = std::move(data);
    if (!_data) return;
    const int32_t progress = _data->QuestsValue();
    const int32_t target = _data->CompleteValue();
    if (QuestsStatusText) QuestsStatusText->SetText(std::to_string(progress) + "/" + std::to_string(target));
    // A target of 0 is reached from the start: the bar stands full.
    if (SliderBar) SliderBar->SetValue(target == 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(target));
    if (Content) Content->SetText(_data->Content());
    if (Icon) {
        const auto sprite = _data->SetSprite();
        Icon->SetSprite(sprite ? sprite : IconSprite);
    }
    // Exactly one of the three objects is active. Collected wins over finished, so a collected
    // quest never offers collect again.
    if (Buttons.size() == 3 && Buttons[0] && Buttons[1] && Buttons[2]) {
        const bool collected = _data->IsCollect();
        const bool finished = !collected && _data->IsFinish();
        Buttons[0]->SetActive(!collected && !finished);
        Buttons[1]->SetActive(finished);
        Buttons[2]->SetActive(collected);
    }
    // Daily quests sit on a light row with dark text, achievements on a dark one with light text.
    if (_data->QuestsType == QuestsType::Daily)
        SetLook(0, 0, 1, engine::Color(0, 0, 0, 1));
    else if (_data->QuestsType == QuestsType::Achieve)
        SetLook(1, 2, 3, engine::Color(1, 1, 1, 1));
    // Rewards that are not an array count as none, which also clears the cells of an earlier
    // quest.
    if (RewardsScrollRect) RewardsScrollRect->SetItemCount(_data->Rewards.IsArray() ? _data->Rewards.Count() : 0);
}

void QuestsSeqObj::SetLook(size_t seq, size_t fill, size_t background, engine::Color content) {
    SetSpriteAt(SeqBg.Get(), SeqSprite, seq);
    SetSpriteAt(SliderBarFill.Get(), SliderBarSprite, fill);
    SetSpriteAt(SliderBarBg.Get(), SliderBarSprite, background);
    if (Content) Content->SetColor(content);
}

// The index is checked against the quest held now, as the cells and the data can change
// separately.
void QuestsSeqObj::SetRewardItemInfo(int32_t index, engine::GameObject* go) {
    if (!_data || !go || index < 0 || !_data->Rewards.IsArray() || index >= _data->Rewards.Count()) return;
    if (RewardItem* item = go->GetComponent<RewardItem>()) item->SetItemIndex(_data->Rewards[index]);
}

// The animation is handed over as a callback, so the quest decides when it plays.
void QuestsSeqObj::OnClickCollect() {
    if (_data) _data->OnClickCollect(engine::WeakBind(this, &QuestsSeqObj::RewardAni));
}

void QuestsSeqObj::OnClickPlay() {
    if (_data) _data->OnClickPlay();
}

void QuestsSeqObj::RewardAni() {
    if (QuestsItemAnimMag) QuestsItemAnimMag->Play();
}

ENGINE_TYPE(QuestsSeqObj, "QuestsSeqObj") {
    type.Base<engine::Behaviour>()
        .Field("RewardsScrollRect", &QuestsSeqObj::RewardsScrollRect)
        .Field("Buttons", &QuestsSeqObj::Buttons)
        .Field("SliderBar", &QuestsSeqObj::SliderBar)
        .Field("QuestsStatusText", &QuestsSeqObj::QuestsStatusText)
        .Field("Content", &QuestsSeqObj::Content)
        .Field("SeqSprite", &QuestsSeqObj::SeqSprite)
        .Field("SliderBarSprite", &QuestsSeqObj::SliderBarSprite)
        .Field("SeqBg", &QuestsSeqObj::SeqBg)
        .Field("SliderBarFill", &QuestsSeqObj::SliderBarFill)
        .Field("SliderBarBg", &QuestsSeqObj::SliderBarBg)
        .Field("Icon", &QuestsSeqObj::Icon)
        .Field("IconSprite", &QuestsSeqObj::IconSprite)
        .Field("QuestsItemAnimMag", &QuestsSeqObj::QuestsItemAnimMag)
        .Method("OnClickCollect", &QuestsSeqObj::OnClickCollect)
        .Method("OnClickPlay", &QuestsSeqObj::OnClickPlay);
}
