/*
 * Shows one quest row in one of three layouts: the game-rewards bar, a section title or a quest
 * entry. Each call switches every bound layout on or off, so a row used again does not keep its
 * previous one.
 */
#include "lobby/social/QuestsItem.h"

#include "app/lobby/LobbyPanelHooks.h"
#include "engine/reflect/TypeBuilder.h"

void QuestsItem::SetItemIndex(const std::shared_ptr<QuestsBase>& data) {
    if (!data) return;
    const bool bar = data->QuestsType == QuestsType::GameRewards;
    // The bar is decided first, so a game-rewards quest with index 0 is not taken for a title.
    const bool title = !bar && data->QuestsIndex == 0;
    if (GameRewardsObj) {
        GameRewardsObj->SetActive(bar);
        if (const auto& show = LobbyPanelHooks::Instance().showQuestsGameRewards; bar && show)
            show(GameRewardsObj.Get());
    }
    if (QuestsTitle) {
        QuestsTitle->gameObject()->SetActive(title);
        if (title) QuestsTitle->Init(*data);
    }
    if (QuestsSeq) {
        QuestsSeq->gameObject()->SetActive(!bar && !title);
        if (!bar && !title) QuestsSeq->Init(data);
    }
}

ENGINE_TYPE(QuestsItem, "QuestsItem") {
    type.Base<engine::Behaviour>()
        .Field("GameRewardsObj", &QuestsItem::GameRewardsObj)
        .Field("QuestsSeq", &QuestsItem::QuestsSeq)
        .Field("QuestsTitle", &QuestsItem::QuestsTitle);
}
