/*
 * Looks up actions and outlets by name at run time. NSObject asks the virtual actions() and
 * outlets() for their tables, so a call through a base pointer uses the derived class's overrides;
 * the empty tables from none() are the base class's answer.
 */
#include "platform/foundation/NSObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

const ActionTable::Invoker* ActionTable::find(const std::string& selector) const {
    const Entry* entry = findEntry(selector);
    return entry ? &entry->invoke : nullptr;
}

const ActionTable& ActionTable::none() {
    static const ActionTable empty(nullptr, {});
    return empty;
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
    // The demangled text is a malloc buffer owned by the caller, so it is freed once copied. On
    // failure the mangled name stands in, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}
