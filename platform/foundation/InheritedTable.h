#pragma once
#include <string>
#include <vector>

// A class's table of named entries that extends the table of its base class: lookups walk from
// the class to its bases, so an entry of a subclass hides the base's entry of the same name.
// Entry has a std::string member `name`.
template <class Entry>
class InheritedTable {
public:
    InheritedTable(const InheritedTable* inherited, std::vector<Entry> entries)
        : inherited_(inherited), entries_(std::move(entries)) {}

    // The entry of that name, or null when neither the class nor a base has one.
    const Entry* findEntry(const std::string& name) const {
        for (const auto& entry : entries_)
            if (entry.name == name) return &entry;
        return inherited_ ? inherited_->findEntry(name) : nullptr;
    }

    // Every entry's name, the bases' first.
    std::vector<std::string> names() const {
        std::vector<std::string> all = inherited_ ? inherited_->names() : std::vector<std::string>{};
        for (const auto& entry : entries_) all.push_back(entry.name);
        return all;
    }

private:
    const InheritedTable* inherited_;
    std::vector<Entry> entries_;
};
