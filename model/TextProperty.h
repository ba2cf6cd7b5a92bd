#pragma once
#include <optional>
#include <string>

// A record's text field with its getter and setter (name(), setName(...)). A field is null only
// after decoding an archive that lacks its key; readers treat null as the empty string.
#define QV_TEXT_PROPERTY(name, Name)                                                               \
public:                                                                                            \
    const std::optional<std::string>& name() const { return name##_; }                             \
    void set##Name(std::optional<std::string> value) { name##_ = std::move(value); }               \
                                                                                                   \
private:                                                                                           \
    std::optional<std::string> name##_
