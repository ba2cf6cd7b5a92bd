#include "platform/foundation/ClassRegistry.h"

ClassRegistry& ClassRegistry::shared() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(const std::string& className, Factory factory) {
    factories_[className] = std::move(factory);
}

std::shared_ptr<NSObject> ClassRegistry::create(const std::string& className) const {
    auto found = factories_.find(className);
    return found == factories_.end() ? nullptr : found->second();
}

void ClassRegistry::addCodingClass(const std::string& className, std::type_index type,
                                   DecodingFactory factory) {
    decodingFactories_[className] = std::move(factory);
    codingNames_.insert_or_assign(type, className);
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
