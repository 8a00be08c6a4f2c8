/*
 * Registers the panel enums by name and gives panels their common show, hide and close steps.
 * Closing destroys the object, frees the manager's entry and then continues the pop-up flow, if
 * the panel was opened by one.
 */
#include "ui/core/PanelBase.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/PanelManager.h"

ENGINE_TYPE(PanelBase, "PanelBase") { type.Base<engine::Behaviour>(); }
// The numbers are the enum's values and jump from 21 to 99. PanelTypeName reads its names from
// this table, so they appear in the manager's logs.
ENGINE_ENUM(PanelType, "PanelType",
            {{0, "ConnectFBPanel"},
             {1, "FbRewardsPanel"},
             {2, "GameRewardRedeemImmediately"},
             {3, "GameRewardsPanel"},
             {4, "FriendPanel"},
             {5, "StorePanel"},
             {6, "LevelUpPanel"},
             {7, "UnLoackGamePanel"},
             {8, "StorePanelTessomar"},
             {9, "RedeemPanel"},
             {10, "ProfilePanel"},
             {11, "QRcodePanel"},
             {12, "DailyBounsPanel"},
             {13, "ShopPanel"},
             {14, "SettingPanel"},
             {15, "DailyBingoPanel"},
             {16, "MailPanel"},
             {17, "TimeRewardsPanel"},
             {18, "PurchaseCompletePanel"},
             {19, "BigWheelPanel"},
             {20, "PiggyBankPanel"},
             {21, "DeepLinkRewardPanel"},
             {99, "AdvPanel"},
             {100, "Streaming"}});
ENGINE_ENUM(PopType, "PopType", {{0, "None"}, {1, "Init"}, {2, "Deal"}});
ENGINE_ENUM(
    SystemType, "SystemType",
    {{0, "AdvPanel"}, {1, "WebUrl"}, {2, "Game"}, {3, "LobbySystem"}, {4, "ShopPackage"}, {5, "VedioStreaming"}});

std::string_view PanelTypeName(PanelType type) {
    const engine::EnumInfo* info = engine::TypeRegistry::EnumOf(typeid(PanelType));
    // Static, so the returned view still points at a live string after the call.
    static const std::string unknown = "?";
    if (!info) return unknown;
    for (const auto& [value, name] : info->Values())
        if (value == static_cast<int64_t>(type)) return name;
    return unknown;
}

std::string_view PopTypeName(PopType type) {
    switch (type) {
        case PopType::None: return "None";
        case PopType::Init: return "Init";
        case PopType::Deal: return "Deal";
    }
    // Reached only by a number outside the three enumerators.
    return "?";
}

void PanelBase::Show() {
    if (engine::GameObject* object = gameObject()) object->SetActive(true);
}

void PanelBase::Hide() {
    if (engine::GameObject* object = gameObject()) object->SetActive(false);
}

void PanelBase::OnClose() {
    // Both values are read before the panel is destroyed. The leading :: is needed because the
    // member PopType hides the enum's name here.
    const ::PopType flow = PopType;
    const PanelType type = Type();
    engine::Object::Destroy(gameObject());
    // Comes before the flow goes on: OpenPanel refuses a kind whose entry is still active, so the
    // next item could not reopen this one.
    PanelManager::Instance().RemovePanel(type);
    if (flow != ::PopType::None && PanelManager::Hooks().nextPopPanelStart)
        PanelManager::Hooks().nextPopPanelStart(flow);
}
