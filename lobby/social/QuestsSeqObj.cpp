#include "lobby/social/QuestsSeqObj.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"

void QuestsSeqObj::Init(std::shared_ptr<QuestsBase> data) {
    _data = std::move(data);
    if (!_data) return;
    if (Content) Content->SetText(_data->Content());
    if (QuestsStatusText)
        QuestsStatusText->SetText(std::to_string(_data->QuestsValue()) + "/" + std::to_string(_data->CompleteValue()));
    if (Icon) {
        const auto sprite = _data->SetSprite();
        Icon->SetSprite(sprite ? sprite : IconSprite);
    }
    if (Buttons.size() == 3 && Buttons[0] && Buttons[1] && Buttons[2]) {
        const bool collected = _data->IsCollect();
        const bool finished = !collected && _data->IsFinish();
        Buttons[0]->SetActive(!collected && !finished);
        Buttons[1]->SetActive(finished);
        Buttons[2]->SetActive(collected);
    }
}

void QuestsSeqObj::OnClickCollect() {
    if (_data) _data->OnClickCollect(engine::WeakBind(this, &QuestsSeqObj::RewardAni));
}

void QuestsSeqObj::OnClickPlay() {
    if (_data) _data->OnClickPlay();
}

void QuestsSeqObj::RewardAni() { ++collectAnimations_; }

ENGINE_TYPE(QuestsSeqObj, "QuestsSeqObj") {
    type.Base<engine::Behaviour>()
        .Field("Buttons", &QuestsSeqObj::Buttons)
        .Field("QuestsStatusText", &QuestsSeqObj::QuestsStatusText)
        .Field("Content", &QuestsSeqObj::Content)
        .Field("Icon", &QuestsSeqObj::Icon)
        .Method("OnClickCollect", &QuestsSeqObj::OnClickCollect)
        .Method("OnClickPlay", &QuestsSeqObj::OnClickPlay);
}
