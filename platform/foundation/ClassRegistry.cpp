#include "platform/foundation/ClassRegistry.h"

ClassRegistry& ClassRegistry::shared() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(const std::string& className, Factory factory) {
    factories_[className] = std::move(factory);
}

bool ClassRegistry::contains(const std::string& className) const {
    return factories_.count(className) != 0;
}

std::shared_ptr<NSObject> ClassRegistry::create(const std::string& className) const {
    auto found = factories_.find(className);
    return found == factories_.end() ? nullptr : found->second();
}
