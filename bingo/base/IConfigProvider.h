#pragma once

// The machine configuration that the bingo model and its titles read.
class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;
    virtual bool bHasIOButton() const = 0;
    virtual bool bIsStandalone() const = 0;
    virtual bool bHasLED() const = 0;
    // Seconds of idleness before the title shows its demo; 0 or less: no demo.
    virtual float fIdleToDemo() const = 0;
};
