/*
 * Parses the data, follows the root UID in $top to the root dictionary and its $class UID to a
 * class name, then has ClassRegistry create the object from a coder over the parsed tree. The
 * coder's decodeObjectForKey can report a bad archive only by setting damaged_, so that flag is
 * read after creation and discards the finished object. One budget runs through parsing and
 * decoding.
 */
#include "platform/foundation/NSKeyedUnarchiver.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/PropertyListSerialization.h"

namespace {
template <class T>
const T* member(const PlistValue::Dictionary& dictionary, const std::string& key,
                const T* (PlistValue::*as)() const) {
    auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : (found->second.*as)();
}

// The object a UID refers to; null for UID 0 ($null) or a UID beyond the objects.
const PlistValue* referenced(const PlistValue::Array& objects, const PlistValue::Uid* uid) {
    if (!uid || uid->value == 0 || uid->value >= objects.size()) return nullptr;
    return &objects[uid->value];
}
}  // namespace

NSKeyedUnarchiver::NSKeyedUnarchiver(const PlistValue::Array& objects, const PlistValue::Dictionary& root,
                                     DecodeBudget& budget)
    : objects_(objects), root_(root), budget_(budget) {}

std::shared_ptr<NSObject> NSKeyedUnarchiver::unarchiveObjectWithData(const PlistValue::Data& data) {
    DecodeBudget budget;
    PlistValue archive = PropertyListSerialization::propertyListWithData(data, budget);
    const auto* top = archive.asDictionary();
    if (!top) return nullptr;
    const auto* archiver = member(*top, "$archiver", &PlistValue::asString);
    const auto* objects = member(*top, "$objects", &PlistValue::asArray);
    const auto* roots = member(*top, "$top", &PlistValue::asDictionary);
    if (!archiver || *archiver != "NSKeyedArchiver" || !objects || !roots) return nullptr;

    const PlistValue* rootObject = referenced(*objects, member(*roots, "root", &PlistValue::asUid));
    const auto* root = rootObject ? rootObject->asDictionary() : nullptr;
    if (!root) return nullptr;
    const PlistValue* classObject = referenced(*objects, member(*root, "$class", &PlistValue::asUid));
    const auto* classDescription = classObject ? classObject->asDictionary() : nullptr;
    const auto* className =
        classDescription ? member(*classDescription, "$classname", &PlistValue::asString) : nullptr;
    if (!className) return nullptr;

    // The coder holds references to the parsed tree and the budget, which are locals of this call,
    // so it must not be used after the call returns.
    NSKeyedUnarchiver coder(*objects, *root, budget);
    auto object = ClassRegistry::shared().createWithCoder(*className, coder);
    return coder.damaged_ ? nullptr : object;
}

void NSKeyedUnarchiver::encodeObject(const std::optional<std::string>&, const std::string&) {}

std::optional<std::string> NSKeyedUnarchiver::decodeObjectForKey(const std::string& key) {
    auto found = root_.find(key);
    if (found == root_.end()) return std::nullopt;
    const auto* uid = found->second.asUid();
    // UID 0 passes this test and gives nullopt below without damage, since that is how a nil text
    // is written. With 4 objects, UID 3 is the last good one and UID 4 spoils the archive.
    if (!uid || uid->value >= objects_.size()) {
        damaged_ = true;
        return std::nullopt;
    }
    const PlistValue* object = referenced(objects_, uid);
    const auto* text = object ? object->asString() : nullptr;
    if (!text) return std::nullopt;
    // Spent before the text is copied out, and on each call: ten keys sharing one text cost ten
    // times as much as one.
    if (!budget_.spend(PropertyListSerialization::readBackCost(*object))) {
        damaged_ = true;
        return std::nullopt;
    }
    return *text;
}
