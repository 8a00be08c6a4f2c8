#include "bingo/common/client/LinkModuleController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/UIDefine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <charconv>

namespace Korvane::Bingo::Client {

ENGINE_TYPE(LinkModuleController, "Korvane.Bingo.Client.LinkModuleController") {
    type.Base<engine::Behaviour>().Method("StandBy", &LinkModuleController::StandBy);
}

namespace {
constexpr int32_t kCodes[] = {BingoNotice::CardSelected, BingoNotice::CardsInPlayChanged, BingoNotice::BallEntered};
bool IsCard(int32_t id) { return id >= 0 && id < 4; }
}  // namespace

void LinkModuleController::Awake() {
    if (mainCardFrame) mainCardFrame->SetActive(false);
    int32_t found = 0;
    for (int32_t k = 0; k < 4; ++k) {
        engine::Transform* child = transform()->Find(std::string(UIDefine::LINK_Object_Prefix) + std::to_string(k));
        m_ary_goLink[static_cast<size_t>(k)] = child ? child->gameObject() : nullptr;
        if (!child) continue;
        child->gameObject()->SetActive(false);
        ++found;
    }
    if (found < 4) PBDebug::LogError("LinkModuleController get child fail , count:" + std::to_string(found));
}

void LinkModuleController::OnEnable() {
    for (int32_t code : kCodes) PBNotificationCenter::Instance().Attach(this, code);
}

void LinkModuleController::OnDisable() {
    for (int32_t code : kCodes) PBNotificationCenter::Instance().Detach(this, code);
}

bool LinkModuleController::IsLit(int32_t card) const {
    if (!IsCard(card)) return false;
    const auto& link = m_ary_goLink[static_cast<size_t>(card)];
    return link && link->activeSelf();
}

void LinkModuleController::AllOff() {
    for (const auto& link : m_ary_goLink)
        if (link) link->SetActive(false);
}

void LinkModuleController::OnNotify(const Notification& notify) {
    switch (notify.m_iMsgCode) {
        case BingoNotice::BallEntered: {
            const int32_t* ball = notify.m_data.TryAs<int32_t>();
            if (!ball || !rankSource) break;
            const std::vector<int32_t> rank = rankSource(*ball);
            if (rank.empty()) break;
            AllOff();
            for (int32_t card : rank)
                if (IsCard(card) && m_ary_goLink[static_cast<size_t>(card)])
                    m_ary_goLink[static_cast<size_t>(card)]->SetActive(true);
            m_iFirstMainCardID = m_iCurrentCardID = rank.front();
            break;
        }
        case BingoNotice::CardsInPlayChanged: {
            const int32_t count =
                RIZori::PatternBingoModel::Current() ? RIZori::PatternBingoModel::Current()->iCardCount() : 4;
            if (count < 5) {
                AllOff();
                if (mainCardFrame) mainCardFrame->SetActive(false);
            } else if (m_iCurrentCardID >= count) {
                PBNotificationCenter::Instance().PostNotification(this, BingoNotice::CardSelected,
                                                                  std::to_string(count - 1));
            }
            break;
        }
        case BingoNotice::CardSelected: {
            const std::string* text = notify.m_data.TryAs<std::string>();
            int32_t id = -1;
            if (!text || std::from_chars(text->data(), text->data() + text->size(), id).ec != std::errc()) break;
            m_iFirstMainCardID = m_iCurrentCardID = id;
            if (!IsCard(id)) break;
            AllOff();
            if (m_ary_goLink[static_cast<size_t>(id)]) m_ary_goLink[static_cast<size_t>(id)]->SetActive(true);
            break;
        }
        default: break;
    }
}

void LinkModuleController::StandBy() {
    AllOff();
    if (mainCardFrame) mainCardFrame->SetActive(false);
}

void LinkModuleController::StandByRemainMainCard() {
    StandBy();
    const int32_t count = RIZori::PatternBingoModel::Current() ? RIZori::PatternBingoModel::Current()->iCardCount() : 4;
    if (count >= 5 && IsCard(m_iFirstMainCardID) && m_ary_goLink[static_cast<size_t>(m_iFirstMainCardID)])
        m_ary_goLink[static_cast<size_t>(m_iFirstMainCardID)]->SetActive(true);
}

}  // namespace Korvane::Bingo::Client
