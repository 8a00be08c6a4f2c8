#pragma once

// A new guest's first start at the console, as a player answers it: the three taps to the lobby,
// the start-up series (its game offer declined, its two adverts closed), and today's daily bonus
// collected, whose panel would otherwise open over a game at its first idle.
inline constexpr const char* kNewGuestToTheLobbyAtRest[] = {
    "expect button shown: Create account",
    "tap Canvas/LoginController/CreateBtn_Android",
    "expect panel shown: Choose a login",
    "tap Canvas/LoginController/GuestLoginMessage/Button_Andorid/Guest",
    "expect dialog shown: Rules",
    "tap Canvas/LoginController/ObjRule/Confirm",
    "expect stage shown: Lobby",
    "expect dialog shown: MessageNormal: OK: Download this game now?: OK: Cancel",
    "wait 1",
    "tap MainCanvas/SystemMsgLayer/MessageNormal/CancalBtn",
    "expect panel: AdvPanel(Clone): Welcome to the lobby",
    "wait 1",
    "tap MainCanvas/AdvPanel(Clone)/Container/ENG(Clone)/CloseBtn",
    "expect panel: AdvPanel(Clone): Starter pack",
    "wait 1",
    "tap MainCanvas/AdvPanel(Clone)/Container/ENG(Clone)/CloseBtn",
    "expect panel hidden: AdvPanel(Clone)",
    "tap Canvas/LobbyController/UpDownBar/DownBar/DailyButton",
    "expect [Daily bonus] tap Canvas/LobbyController/UpDownBar/DownBar/DailyRewardView/Drawer/DailyBonus/Available/"
    "OpenBtn",
    "tap Canvas/LobbyController/UpDownBar/DownBar/DailyRewardView/Drawer/DailyBonus/Available/OpenBtn",
    "expect [Collect] tap MainCanvas/DailyBonusPanel(Clone)/Claim/CollectBtn",
    "tap MainCanvas/DailyBonusPanel(Clone)/Claim/CollectBtn",
    "expect panel hidden: DailyBonusPanel",
};
