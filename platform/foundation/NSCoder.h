#pragma once
#include <optional>
#include <string>

// What a record's encodeWithCoder and initWithCoder see of a keyed archive. The records of this
// application hold only strings, so string objects are all a coder carries; nullopt is nil.
class NSCoder {
public:
    virtual ~NSCoder() = default;
    virtual void encodeObject(const std::optional<std::string>& object, const std::string& key) = 0;
    // nullopt for a missing key or a nil object.
    virtual std::optional<std::string> decodeObjectForKey(const std::string& key) = 0;
};
