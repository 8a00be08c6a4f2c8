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
