#pragma once

class NSCoder;

// A class whose objects a keyed archive can hold. Besides encodeWithCoder, it has a constructor
// taking an NSCoder& (the platform's initWithCoder) and is registered with QV_REGISTER_CODING_CLASS
// so that an archive naming it can be decoded.
class NSCoding {
public:
    virtual ~NSCoding() = default;
    virtual void encodeWithCoder(NSCoder& coder) const = 0;
};
