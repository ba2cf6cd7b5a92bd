/*
 * Turns one object into keyed-archive bytes. The root's encodeWithCoder calls back into
 * encodeObject, which appends each text to objects_ and files its index under the key in root_.
 * The archive is then assembled around the two and serialized with the budget those calls have
 * charged.
 */
#include "platform/foundation/NSKeyedArchiver.h"

#include <typeinfo>

#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSCoding.h"
#include "platform/foundation/PropertyListSerialization.h"

namespace {
constexpr std::uint64_t rootIndex = 1;
}

NSKeyedArchiver::NSKeyedArchiver() : objects_{PlistValue("$null"), PlistValue()} {}

PlistValue::Data NSKeyedArchiver::archivedDataWithRootObject(const NSCoding& root) {
    std::string className = ClassRegistry::shared().codingClassName(typeid(root));
    if (className.empty()) return {};
    NSKeyedArchiver archiver;
    root.encodeWithCoder(archiver);
    archiver.objects_.emplace_back(PlistValue::Dictionary{
        {"$classname", className},
        {"$classes", PlistValue::Array{className, "NSObject"}},
    });
    archiver.root_["$class"] = PlistValue::Uid{archiver.objects_.size() - 1};
    // Fills the slot reserved by the constructor; "$class" must be set before, as root_ is moved
    // away here. With two texts encoded, they sit at 2 and 3 and the class dictionary at 4.
    archiver.objects_[rootIndex] = std::move(archiver.root_);
    PlistValue::Dictionary archive{
        {"$archiver", "NSKeyedArchiver"},
        {"$version", 100000},
        {"$top", PlistValue::Dictionary{{"root", PlistValue::Uid{rootIndex}}}},
    };
    // Moved in: a list's entries would be copied, the texts with them.
    archive.emplace("$objects", std::move(archiver.objects_));
    return PropertyListSerialization::dataWithPropertyList(std::move(archive), archiver.budget_);
}

void NSKeyedArchiver::encodeObject(const std::optional<std::string>& object, const std::string& key) {
    if (!object) {
        root_[key] = PlistValue::Uid{0};
        return;
    }
    objects_.emplace_back(*object);
    root_[key] = PlistValue::Uid{objects_.size() - 1};
    // The same cost decodeObjectForKey spends when it hands the text out.
    budget_.spend(PropertyListSerialization::readBackCost(objects_.back()));
}

std::optional<std::string> NSKeyedArchiver::decodeObjectForKey(const std::string&) { return std::nullopt; }
