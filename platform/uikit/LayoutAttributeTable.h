#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/foundation/InheritedTable.h"

class UIView;

struct LayoutAttributeEntry {
    // The attribute's name in a layout resource ("frame").
    std::string name;
    std::function<void(UIView& view, const std::string& text)> apply;
};

// The properties a view class takes from a layout resource, by attribute name, each with how to
// read the attribute's text and the setter it goes to, extending its base class's table. A
// malformed text throws LayoutError from its parser.
class LayoutAttributeTable : public InheritedTable<LayoutAttributeEntry> {
public:
    using Apply = decltype(LayoutAttributeEntry::apply);
    using Entry = LayoutAttributeEntry;
    using InheritedTable::InheritedTable;

    // A property that takes the attribute's text as it is.
    template <class T>
    static Entry attribute(std::string name, void (T::*setter)(std::string)) {
        return {std::move(name), [setter](UIView& view, const std::string& text) {
                    (static_cast<T&>(view).*setter)(text);
                }};
    }

    // A property whose text is read by a parser of LayoutAttributes; the parsed value converts
    // to the setter's parameter (an enumeration is set from its number).
    template <class T, class Parameter, class Parsed>
    static Entry attribute(std::string name, Parsed (*parse)(const std::string&), void (T::*setter)(Parameter)) {
        return {std::move(name), [parse, setter](UIView& view, const std::string& text) {
                    (static_cast<T&>(view).*setter)(static_cast<std::decay_t<Parameter>>(parse(text)));
                }};
    }

    const Apply* find(const std::string& name) const {
        const Entry* entry = findEntry(name);
        return entry ? &entry->apply : nullptr;
    }
};
