#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.h"

// A folder of resources: Info.plist, resource files by name and type, and string tables in
// one "<language>.lproj" folder per language.
class NSBundle {
public:
    // The bundle beside the running executable, named in the build settings ("Quorvane.bundle").
    static const NSBundle* mainBundle();
    explicit NSBundle(std::string path);

    // The file "<name>.<type>" of the bundle, or empty when there is none.
    std::string pathForResource(const std::string& name, const std::string& type) const;
    // A string of Info.plist, or empty.
    std::string infoString(const std::string& key) const;

    // The languages the bundle has string tables for, and the one it uses now: the first of the
    // user's preferred languages ("AppleLanguages") that it has, else its development region.
    const std::vector<std::string>& localizations() const { return localizations_; }
    std::string currentLocalization() const;
    // The translation of the key in the table ("Localizable" when empty) of the current language;
    // a key the table lacks gives the value, or the key itself when the value is empty.
    std::string localizedStringForKey(const std::string& key, const std::string& value,
                                      const std::string& table) const;

private:
    const std::map<std::string, std::string>& stringTable(const std::string& language,
                                                          const std::string& table) const;

    std::string path_;
    PlistValue::Dictionary info_;
    // Read once: a bundle's folders do not change while it is in use.
    std::vector<std::string> localizations_;
    mutable std::map<std::string, std::map<std::string, std::string>> tables_;
};
