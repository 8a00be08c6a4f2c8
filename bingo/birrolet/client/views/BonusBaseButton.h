/*
 * Gives the common bonus buttons distinct birrolet types, adding no behaviour of their own.
 */
#pragma once

#include "bingo/common/client/views/BonusBaseButton.h"

namespace Korvane::Bingo::Birrolet {

class BonusBaseButton : public Client::BonusBaseButton {};

class BonusButtonPlay : public Client::BonusButtonPlay {};

}  // namespace Korvane::Bingo::Birrolet
