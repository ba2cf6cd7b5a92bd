#include "platform/foundation/NSObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

ActionTable::ActionTable(const ActionTable* inherited, std::vector<Entry> entries)
    : inherited_(inherited), entries_(std::move(entries)) {}

const ActionTable::Invoker* ActionTable::find(const std::string& selector) const {
    for (const auto& entry : entries_)
        if (entry.selector == selector) return &entry.invoke;
    return inherited_ ? inherited_->find(selector) : nullptr;
}

const ActionTable& ActionTable::none() {
    static const ActionTable empty(nullptr, {});
    return empty;
}

OutletTable::OutletTable(const OutletTable* inherited, std::vector<Entry> entries)
    : inherited_(inherited), entries_(std::move(entries)) {}

const OutletTable::Entry* OutletTable::find(const std::string& name) const {
    for (const auto& entry : entries_)
        if (entry.name == name) return &entry;
    return inherited_ ? inherited_->find(name) : nullptr;
}

std::vector<std::string> OutletTable::names() const {
    std::vector<std::string> all = inherited_ ? inherited_->names() : std::vector<std::string>{};
    for (const auto& entry : entries_) all.push_back(entry.name);
    return all;
}

const OutletTable& OutletTable::none() {
    static const OutletTable empty(nullptr, {});
    return empty;
}

bool NSObject::respondsToSelector(const std::string& selector) const {
    return actions().find(selector) != nullptr;
}

void NSObject::performSelector(const std::string& selector, NSObject* sender) {
    const auto* invoke = actions().find(selector);
    if (!invoke) throw std::logic_error("object does not answer the action '" + selector + "'");
    (*invoke)(*this, sender);
}

std::shared_ptr<NSObject> NSObject::outletNamed(const std::string& name) const {
    const auto* entry = outlets().find(name);
    return entry ? entry->get(*this) : nullptr;
}

std::string NSObject::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}
