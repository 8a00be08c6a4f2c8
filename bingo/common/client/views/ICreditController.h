#pragma once

#include <cstdint>

namespace Korvane::Bingo::Client {

// The credit meters as the game flow drives them directly; the record itself goes by "HU_Number".
class ICreditController {
public:
    virtual ~ICreditController() = default;
    virtual void RecoverData() = 0;
    virtual double GetDenom() const = 0;
    virtual void SetCurrentDenom(int32_t iDenomID) = 0;
    virtual void SetDenomOnly(int32_t iDenomID) = 0;
    virtual void PlayInsertBillSound() = 0;
    // Set while a denomination change is on its way to the server.
    virtual bool bIsSendChangeDenomToServer() const = 0;
    virtual void SetbIsSendChangeDenomToServer(bool value) = 0;
};

}  // namespace Korvane::Bingo::Client
