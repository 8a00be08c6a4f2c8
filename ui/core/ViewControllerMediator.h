#pragma once

#include "core/ILogger.h"
#include "engine/runtime/Color.h"

#include <memory>
#include <string>

// A mediator asset with an injected logger whose context becomes the class's full name.
class ViewControllerMediator {
public:
    std::shared_ptr<ZentIoC::ILogger> logger;

    virtual ~ViewControllerMediator() = default;
    virtual void Setup();
    virtual void PreInject(void* target, const std::string& field) {
        (void)target;
        (void)field;
    }
    virtual void PostInject(void* target, const std::string& field) {
        (void)target;
        (void)field;
    }
};

// The colours of the slot state editor (authoring only).
struct GameStateEditorSkin {
    engine::Color filter{255 / 255.0f, 167 / 255.0f, 167 / 255.0f, 1};
    engine::Color featureHighLight{167 / 255.0f, 255 / 255.0f, 226 / 255.0f, 1};
    engine::Color warning{1, 0, 0, 1};
    engine::Color stateNotComplete{255 / 255.0f, 167 / 255.0f, 167 / 255.0f, 1};
    engine::Color stateComplete{167 / 255.0f, 255 / 255.0f, 226 / 255.0f, 1};
    engine::Color noAttribue{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1};
};
