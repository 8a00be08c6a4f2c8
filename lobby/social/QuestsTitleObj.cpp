/*
 * Draws a section title and, for daily quests, keeps its countdown running. Init picks the section
 * and stores it in daily_, which Update then reads to decide whether there is a countdown to
 * refresh.
 */
#include "lobby/social/QuestsTitleObj.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/NumberExtension.h"
#include "core/timer/TimerEx.h"
#include "data/GameDatasManager.h"
#include "data/models/QuestsData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"

#include <algorithm>

void QuestsTitleObj::Init(const QuestsBase& data) {
    daily_ = data.QuestsType == QuestsType::Daily;
    if (CountdownText) CountdownText->gameObject()->SetActive(daily_);
    // Fills the countdown at once, so a reused title does not show an old time until the next
    // update.
    Update();
    // Any other quest type keeps the earlier background and text, with the countdown already
    // hidden.
    if (data.QuestsType != QuestsType::Daily && data.QuestsType != QuestsType::Achieve) return;
    const size_t look = daily_ ? 0 : 1;
    if (TitleBg && look < TitleSprite.size()) TitleBg->SetSprite(TitleSprite[look]);
    if (TitleText) TitleText->SetText(LobbyViewSupport::Msg(daily_ ? 551 : 552));
}

void QuestsTitleObj::Update() {
    if (!daily_ || !CountdownText || !GameDatasManager::Contains<Common::Data::QuestsData>()) return;
    // Once the reset time has passed the countdown stays at 0 instead of going negative.
    const int32_t left =
        std::max(0, TimerEx::CeilDiff(GameDatasManager::Get<Common::Data::QuestsData>().DailyTimeStamp));
    CountdownText->SetText(
        engine::NetFormat::Format(LobbyViewSupport::Msg(553), NumberExtension::ExFormatTimeHHMMSS(left)));
}

ENGINE_TYPE(QuestsTitleObj, "QuestsTitleObj") {
    type.Base<engine::Behaviour>()
        .Field("TitleSprite", &QuestsTitleObj::TitleSprite)
        .Field("TitleBg", &QuestsTitleObj::TitleBg)
        .Field("TitleText", &QuestsTitleObj::TitleText)
        .Field("CountdownText", &QuestsTitleObj::CountdownText);
}
