/*
 * Looks a name up in the table's own entries first and then along the inherited tables, so a
 * class's entry hides its base's entry of the same name; null means that no table has it.
 */
#include "platform/uikit/LayoutAttributeTable.h"

LayoutAttributeTable::LayoutAttributeTable(const LayoutAttributeTable* inherited, std::vector<Entry> entries)
    : inherited_(inherited), entries_(std::move(entries)) {}

const LayoutAttributeTable::Apply* LayoutAttributeTable::find(const std::string& name) const {
    for (const auto& entry : entries_)
        if (entry.name == name) return &entry.apply;
    return inherited_ ? inherited_->find(name) : nullptr;
}
