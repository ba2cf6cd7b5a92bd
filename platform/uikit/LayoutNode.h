#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// One element of a resource file (layout or main interface): its tag, attributes and children.
struct LayoutNode {
    std::string element;
    std::map<std::string, std::string> attributes;
    std::vector<LayoutNode> children;

    const std::string* attribute(const std::string& name) const {
        auto found = attributes.find(name);
        return found == attributes.end() ? nullptr : &found->second;
    }
};

// A resource that does not match the code that loads it. Always names the resource and the culprit.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
