#pragma once
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/FR4InformationManager.h"
#include "model/FormInformationManager.h"

// The stored records as the favorites screens' tests of both device families set and read them.

// The eighteen texts of the screen and of the record, in the screen's declaration order:
// favorites' values, recents' values, favorites' notes, recents' notes.
using Texts = std::array<std::string, 18>;

using R = FR4Information;
struct Property {
    const char* field;
    const std::optional<std::string>& (R::*get)() const;
    void (R::*set)(std::optional<std::string>);
};
inline const std::array<Property, 18> properties{{
    {"favorite1Field", &R::favorite1, &R::setFavorite1},    {"favorite2Field", &R::favorite2, &R::setFavorite2},
    {"favorite3Field", &R::favorite3, &R::setFavorite3},    {"favorite4Field", &R::favorite4, &R::setFavorite4},
    {"recent1Field", &R::recent1, &R::setRecent1},          {"recent2Field", &R::recent2, &R::setRecent2},
    {"recent3Field", &R::recent3, &R::setRecent3},          {"recent4Field", &R::recent4, &R::setRecent4},
    {"recent5Field", &R::recent5, &R::setRecent5},          {"favorite1mField", &R::favorite1m, &R::setFavorite1m},
    {"favorite2mField", &R::favorite2m, &R::setFavorite2m}, {"favorite3mField", &R::favorite3m, &R::setFavorite3m},
    {"favorite4mField", &R::favorite4m, &R::setFavorite4m}, {"recent1mField", &R::recent1m, &R::setRecent1m},
    {"recent2mField", &R::recent2m, &R::setRecent2m},       {"recent3mField", &R::recent3m, &R::setRecent3m},
    {"recent4mField", &R::recent4m, &R::setRecent4m},       {"recent5mField", &R::recent5m, &R::setRecent5m},
}};

// A record whose eighteen texts all differ.
inline const Texts sample{"11",    "12",    "13",    "14",    "21",         "22",    "23",    "24",    "25",
                          "fav 1", "fav 2", "fav 3", "fav 4", "rec 1", "rec 2 \u03bcSv/h", "rec 3", "rec 4", "rec 5"};

inline std::size_t indexOf(const std::string& field) {
    for (std::size_t i = 0; i < properties.size(); ++i)
        if (properties[i].field == field) return i;
    throw std::logic_error("no field " + field);
}
inline std::string value(const char* group, int n) { return group + std::to_string(n) + "Field"; }
inline std::string note(const char* group, int n) { return group + std::to_string(n) + "mField"; }

// The texts with some of them changed.
inline Texts with(Texts texts, const std::map<std::string, std::string>& changes) {
    for (const auto& [field, text] : changes) texts[indexOf(field)] = text;
    return texts;
}
inline Texts emptied(Texts texts, const char* group) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (std::string(properties[i].field).starts_with(group)) texts[i].clear();
    return texts;
}

inline void store(const Texts& texts) {
    FR4Information record;
    for (std::size_t i = 0; i < texts.size(); ++i) (record.*properties[i].set)(texts[i]);
    FR4InformationManager::instance().saveFR4Information(&record);
}
inline Texts stored() {
    Texts texts;
    auto record = FR4InformationManager::instance().newLoadedFR4Information();
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = ((*record).*properties[i].get)().value_or("");
    return texts;
}

// A form whose six texts all differ from what the screens write.
inline void storeForm() {
    FormInformation form;
    form.setTelNumber("7");
    form.setMapQuery("old note");
    form.setMailType("1");
    form.setPreType("3");
    form.setMailAddress("memo a");
    form.setSearchQuery("memo b");
    FormInformationManager::instance().saveFormInformation(&form);
}
