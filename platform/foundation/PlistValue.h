/*
 * Holds a property-list tree by value: arrays and dictionaries own their children, so copying a
 * value copies everything below it. The constructor chosen fixes the kind, and the matching
 * accessor hands out a pointer into the value.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

// One property-list value: what the defaults store, a bundle's Info.plist and the keyed
// archiver exchange. UID is the keyed archive's object reference.
class PlistValue {
public:
    using Data = std::vector<std::uint8_t>;
    using Array = std::vector<PlistValue>;
    using Dictionary = std::map<std::string, PlistValue>;
    struct Uid {
        std::uint64_t value;
        bool operator==(const Uid&) const = default;
    };

    PlistValue() = default;  // null: no value
    PlistValue(bool value) : value_(value) {}
    PlistValue(std::int64_t value) : value_(value) {}
    // Without this overload a plain int would be ambiguous between bool, std::int64_t and double.
    PlistValue(int value) : value_(std::int64_t{value}) {}
    PlistValue(double value) : value_(value) {}
    PlistValue(std::string value) : value_(std::move(value)) {}
    // Without this overload a string literal would become the boolean true, since pointer to bool
    // is preferred over building a std::string.
    PlistValue(const char* value) : value_(std::string(value)) {}
    PlistValue(Data value) : value_(std::move(value)) {}
    PlistValue(Array value) : value_(std::move(value)) {}
    PlistValue(Dictionary value) : value_(std::move(value)) {}
    PlistValue(Uid value) : value_(value) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    // Null for another kind, with no conversion: for PlistValue(1), asInteger() points at 1 while
    // asBool() and asReal() give nullptr.
    const bool* asBool() const { return std::get_if<bool>(&value_); }
    const std::int64_t* asInteger() const { return std::get_if<std::int64_t>(&value_); }
    const double* asReal() const { return std::get_if<double>(&value_); }
    const std::string* asString() const { return std::get_if<std::string>(&value_); }
    const Data* asData() const { return std::get_if<Data>(&value_); }
    const Array* asArray() const { return std::get_if<Array>(&value_); }
    const Dictionary* asDictionary() const { return std::get_if<Dictionary>(&value_); }
    const Uid* asUid() const { return std::get_if<Uid>(&value_); }
    // The dictionary, to change in place.
    Dictionary* asDictionary() { return std::get_if<Dictionary>(&value_); }

    // Kinds are compared before contents, so integer 1, real 1.0 and true all differ.
    bool operator==(const PlistValue&) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Data, Array, Dictionary,
                 Uid>
        value_;
};
