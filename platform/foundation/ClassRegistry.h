#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"

// Classes that a resource file or an archive names are created through this registry.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<NSObject>()>;

    static ClassRegistry& shared();

    void add(const std::string& className, Factory factory);
    bool contains(const std::string& className) const;
    // A new object of the class, or null when no class of that name is registered.
    std::shared_ptr<NSObject> create(const std::string& className) const;

private:
    std::map<std::string, Factory> factories_;
};

// Registers a default-constructible class under its own name when the program starts.
#define QV_REGISTER_CLASS(T)                                                                       \
    static const bool T##_isRegistered = (ClassRegistry::shared().add(                            \
                                              #T, [] { return std::make_shared<T>(); }),           \
                                          true)
