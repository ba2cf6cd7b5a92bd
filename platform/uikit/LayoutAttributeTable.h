#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class UIView;

// The properties a view class takes from a layout resource, by attribute name ("frame"), each
// with how to read the attribute's text and the setter it goes to. A table may extend the table
// of its base class; lookups walk from the class to its bases, so an entry of a subclass hides
// the base's entry of the same name. A malformed text throws LayoutError from its parser.
class LayoutAttributeTable {
public:
    using Apply = std::function<void(UIView& view, const std::string& text)>;
    struct Entry {
        std::string name;
        Apply apply;
    };

    LayoutAttributeTable(const LayoutAttributeTable* inherited, std::vector<Entry> entries);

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

    const Apply* find(const std::string& name) const;

private:
    const LayoutAttributeTable* inherited_;
    std::vector<Entry> entries_;
};
