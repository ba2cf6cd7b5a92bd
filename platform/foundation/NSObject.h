#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/InheritedTable.h"

class NSObject;

struct ActionEntry {
    // The selector ("actionEqualPush:").
    std::string name;
    std::function<void(NSObject& self, NSObject* sender)> invoke;
};

// The actions a class answers, by selector name, extending its base class's table.
class ActionTable : public InheritedTable<ActionEntry> {
public:
    using Invoker = decltype(ActionEntry::invoke);
    using Entry = ActionEntry;
    using InheritedTable::InheritedTable;

    template <class T>
    static Entry action(std::string selector, void (T::*method)(NSObject*)) {
        return {std::move(selector), [method](NSObject& self, NSObject* sender) {
                    (static_cast<T&>(self).*method)(sender);
                }};
    }

    const Invoker* find(const std::string& selector) const;
    static const ActionTable& none();
};

struct OutletEntry {
    std::string name;
    std::function<bool(NSObject& self, const std::shared_ptr<NSObject>& value)> set;
    std::function<std::shared_ptr<NSObject>(const NSObject& self)> get;
};

// The outlets a class declares, by name, each bound to one typed member, extending its base
// class's table. Setting an outlet checks the object's type; a value of the wrong class is
// refused.
class OutletTable : public InheritedTable<OutletEntry> {
public:
    using Entry = OutletEntry;
    using InheritedTable::InheritedTable;

    template <class T, class V>
    static Entry outlet(std::string name, std::shared_ptr<V> T::*member) {
        return {std::move(name),
                [member](NSObject& self, const std::shared_ptr<NSObject>& value) {
                    auto typed = std::dynamic_pointer_cast<V>(value);
                    if (value && !typed) return false;
                    static_cast<T&>(self).*member = std::move(typed);
                    return true;
                },
                [member](const NSObject& self) -> std::shared_ptr<NSObject> {
                    return static_cast<const T&>(self).*member;
                }};
    }

    // An outlet set and read through the class's own setter and getter.
    template <class T, class V>
    static Entry property(std::string name, void (T::*setter)(std::shared_ptr<V>),
                          const std::shared_ptr<V>& (T::*getter)() const) {
        return {std::move(name),
                [setter](NSObject& self, const std::shared_ptr<NSObject>& value) {
                    auto typed = std::dynamic_pointer_cast<V>(value);
                    if (value && !typed) return false;
                    (static_cast<T&>(self).*setter)(std::move(typed));
                    return true;
                },
                [getter](const NSObject& self) -> std::shared_ptr<NSObject> {
                    return (static_cast<const T&>(self).*getter)();
                }};
    }

    const Entry* find(const std::string& name) const { return findEntry(name); }
    static const OutletTable& none();
};

// Root of the class hierarchy. Objects are owned through std::shared_ptr; delegates and
// action targets are plain pointers that own nothing.
class NSObject : public std::enable_shared_from_this<NSObject> {
public:
    virtual ~NSObject() = default;

    // The class's name as written in code, for messages about resources.
    std::string className() const;

    virtual const ActionTable& actions() const { return ActionTable::none(); }
    virtual const OutletTable& outlets() const { return OutletTable::none(); }

    bool respondsToSelector(const std::string& selector) const;
    // Calls the action; a selector the class does not answer is a programming error and throws.
    void performSelector(const std::string& selector, NSObject* sender);

    // The object bound to a declared outlet, or null when it is not connected.
    std::shared_ptr<NSObject> outletNamed(const std::string& name) const;
    template <class V>
    std::shared_ptr<V> outlet(const std::string& name) const {
        return std::dynamic_pointer_cast<V>(outletNamed(name));
    }
};
