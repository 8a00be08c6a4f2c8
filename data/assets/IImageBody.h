#pragma once

// A component that fills an image control from a downloaded bundle.
class IImageBody {
public:
    virtual ~IImageBody() = default;
    virtual void SetImage() = 0;
};
