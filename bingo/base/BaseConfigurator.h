/*
 * Holds default values for the cabinet's settings and answers the IConfigProvider questions from
 * them. The getters only read fields, so an answer changes as soon as its field does.
 */
#pragma once

#include "bingo/base/IConfigProvider.h"

#include <cstdint>
#include <string>

// The cabinet's configuration defaults; in the app no settings file exists and these apply.
class BaseConfigurator : public IConfigProvider {
public:
    bool bHasIOButton() const override { return m_bHasIOButton; }
    bool bIsStandalone() const override { return m_bIsStandalone; }
    bool bHasLED() const override { return m_bHasLED; }
    float fIdleToDemo() const override { return m_fIdleToDemo; }

protected:
    // The fields are protected, so a subclass can assign its own values and keep the getters as
    // they are. They are set before a subclass's constructor body runs, so values assigned there
    // replace these defaults.
    bool m_bIsConsole = true;
    bool m_bIsStandalone = false;
    bool m_bHasIOButton = true;
    bool m_bHasBV = false;
    bool m_bHasTP = false;
    bool m_bHasLED = true;
    std::string m_strIniPath;
    std::string m_strIniName;
    std::string m_strFullIniPath;
    int32_t m_iIOComPort = 0;
    int32_t m_iBVComPort = 0;
    int32_t m_iTPComPort = 0;
    int32_t m_iLEDComPort = 0;
    std::string m_strServerIP = "127.0.0.1";
    int32_t m_iServerPort = 7788;
    std::string m_strPlayerID = "PLAYER0";
    int32_t m_iPlayerID = 0;
    int32_t m_iGameType = 0;
    std::string m_strMacAddress;
    std::string m_strTKAddress1;
    std::string m_strTKAddress2;
    std::string m_strAssetNo = "001";
    std::string m_strLocation = "APP";
    std::string m_strTKTitle = "Cashout Ticket";
    int32_t m_iValidDays = 2;
    float m_fIdleToDemo = 0;
    int32_t m_iMaxBetLimit = 1;
};
