/*
 * Maps class names to factories, so that a name read as text can become an object. Plain classes
 * sit in one map; coding classes fill two, name to decoder and type to name, so decoding and
 * encoding look up opposite ways.
 */
#include "platform/foundation/ClassRegistry.h"

#include <stdexcept>

namespace {
[[noreturn]] void failRegisteredTwice(const std::string& className) {
    throw std::logic_error("class '" + className + "' is registered twice");
}
}  // namespace

ClassRegistry& ClassRegistry::shared() {
    // Built on the first call, so registrations run by static initializers find it ready whichever
    // source file starts first.
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(const std::string& className, Factory factory) {
    if (!factories_.emplace(className, std::move(factory)).second) failRegisteredTwice(className);
}

std::shared_ptr<NSObject> ClassRegistry::create(const std::string& className) const {
    auto found = factories_.find(className);
    return found == factories_.end() ? nullptr : found->second();
}

void ClassRegistry::addCodingClass(const std::string& className, std::type_index type,
                                   DecodingFactory factory) {
    // Both maps are checked before either changes, so a refused class leaves no half entry.
    if (decodingFactories_.count(className) || codingNames_.count(type)) failRegisteredTwice(className);
    decodingFactories_.emplace(className, std::move(factory));
    codingNames_.emplace(type, className);
}

std::shared_ptr<NSObject> ClassRegistry::createWithCoder(const std::string& className,
                                                         NSCoder& coder) const {
    auto found = decodingFactories_.find(className);
    return found == decodingFactories_.end() ? nullptr : found->second(coder);
}

std::string ClassRegistry::codingClassName(std::type_index type) const {
    auto found = codingNames_.find(type);
    return found == codingNames_.end() ? std::string() : found->second;
}
