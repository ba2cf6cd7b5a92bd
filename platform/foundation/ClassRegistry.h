#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/foundation/NSObject.h"

class NSCoder;

// Classes that a resource file or an archive names are created through this registry. Every
// class registers itself beside its definition, with QV_REGISTER_CLASS or
// QV_REGISTER_CODING_CLASS, when the program starts. A name registered twice is a programming
// error: the registration throws std::logic_error naming the class, so the program stops at
// start-up instead of creating one of the two classes by chance.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<NSObject>()>;
    using DecodingFactory = std::function<std::shared_ptr<NSObject>(NSCoder& coder)>;

    static ClassRegistry& shared();

    void add(const std::string& className, Factory factory);
    // A new object of the class, or null when no class of that name is registered.
    std::shared_ptr<NSObject> create(const std::string& className) const;

    // Classes a keyed archive can hold: their archive name and how to decode one. Each name and
    // each type is registered once.
    void addCodingClass(const std::string& className, std::type_index type, DecodingFactory factory);
    // A new object decoded from the coder, or null when no coding class has that name.
    std::shared_ptr<NSObject> createWithCoder(const std::string& className, NSCoder& coder) const;
    // The archive name of the object's class; empty when it is no registered coding class.
    std::string codingClassName(std::type_index type) const;

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, DecodingFactory> decodingFactories_;
    std::map<std::type_index, std::string> codingNames_;
};

// Registers a default-constructible class under its own name when the program starts.
#define QV_REGISTER_CLASS(T)                                                                       \
    static const bool T##_isRegistered = (ClassRegistry::shared().add(                            \
                                              #T, [] { return std::make_shared<T>(); }),           \
                                          true)

// Registers a coding class (constructible from an NSCoder&) under its own name.
#define QV_REGISTER_CODING_CLASS(T)                                                                \
    static const bool T##_isCodingRegistered =                                                     \
        (ClassRegistry::shared().addCodingClass(                                                   \
             #T, typeid(T), [](NSCoder& coder) { return std::make_shared<T>(coder); }),            \
         true)
