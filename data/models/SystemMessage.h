#pragma once

#include "engine/object/Behaviour.h"

// Marks the system-message part of a template. It has no behaviour: templates carry it so that
// code and tools can find the part by type.
class SystemMessage : public engine::Behaviour {};
