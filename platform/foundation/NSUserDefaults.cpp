#include "platform/foundation/NSUserDefaults.h"

#include <algorithm>
#include <cstdlib>

#include "platform/foundation/OpenStepPropertyList.h"

namespace {
std::unique_ptr<NSUserDefaults>& standardInstance() {
    static std::unique_ptr<NSUserDefaults> instance;
    return instance;
}

std::vector<std::string>& commandLine() {
    static std::vector<std::string> words;
    return words;
}

PlistValue::Dictionary& registeredDefaults() {
    static PlistValue::Dictionary defaults;
    return defaults;
}

// "-key value" pairs. A word of "--" style is a program option, not a key, and is skipped; a
// value that is not valid text syntax stands as the plain string it is.
PlistValue::Dictionary argumentDomain(const std::vector<std::string>& words) {
    PlistValue::Dictionary domain;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.size() < 2 || word[0] != '-' || word[1] == '-' || i + 1 == words.size()) continue;
        const std::string& text = words[++i];
        PlistValue value = parseOpenStepPropertyList(text);
        domain[word.substr(1)] = value.isNull() ? PlistValue(text) : value;
    }
    return domain;
}

// "ja_JP.UTF-8" -> "ja"; "C", "POSIX" and empty names give nothing.
// GCC 12 at -O2 warns (-Wrestrict) that moving the returned string may copy overlapping memory
// of an impossible size: a false positive of its inlining of std::string, not of this code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::string languageOfLocale(const std::string& locale) {
    std::string language = locale.substr(0, locale.find_first_of("_.@-"));
    if (language == "C" || language == "POSIX") return {};
    return language;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

PlistValue::Array preferredLanguages() {
    PlistValue::Array languages;
    auto add = [&languages](const std::string& locale) {
        std::string language = languageOfLocale(locale);
        if (!language.empty() && std::find(languages.begin(), languages.end(), PlistValue(language)) ==
                                      languages.end())
            languages.emplace_back(language);
    };
    // GNU gettext's order: LANGUAGE (a colon list) first, then the first set locale variable.
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string text = list;
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t colon = text.find(':', start);
            if (colon == std::string::npos) colon = text.size();
            add(text.substr(start, colon - start));
            start = colon + 1;
        }
    }
    if (languages.empty()) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            if (value && *value) {
                add(value);
                break;
            }
        }
    }
    if (languages.empty()) languages.emplace_back("en");
    return languages;
}
}  // namespace

NSUserDefaults::NSUserDefaults()
    : file_(PersistentDomainFile::defaultPath()),
      arguments_(argumentDomain(commandLine())),
      global_{{"AppleLanguages", PlistValue(preferredLanguages())}} {
    file_.domain();
}

NSUserDefaults& NSUserDefaults::standardUserDefaults() {
    auto& instance = standardInstance();
    if (!instance) instance.reset(new NSUserDefaults());
    return *instance;
}

void NSUserDefaults::resetStandardUserDefaults() { standardInstance().reset(); }

void NSUserDefaults::setArguments(std::vector<std::string> arguments) {
    commandLine() = std::move(arguments);
    if (auto& instance = standardInstance()) instance->arguments_ = argumentDomain(commandLine());
}

void NSUserDefaults::registerDefaults(const PlistValue::Dictionary& defaults) {
    for (const auto& [key, value] : defaults) registeredDefaults()[key] = value;
}

PlistValue NSUserDefaults::objectForKey(const std::string& key) {
    if (auto found = arguments_.find(key); found != arguments_.end()) return found->second;
    if (auto change = changes_.find(key); change != changes_.end()) {
        if (!change->second.isNull()) return change->second;
    } else if (const auto& stored = file_.domain(); stored.count(key)) {
        return stored.at(key);
    }
    for (const auto* domain : {&global_, &registeredDefaults()}) {
        if (auto found = domain->find(key); found != domain->end()) return found->second;
    }
    return {};
}

void NSUserDefaults::setObject(PlistValue value, const std::string& key) { changes_[key] = std::move(value); }

bool NSUserDefaults::synchronize() {
    if (changes_.empty()) {
        file_.domain();
        return true;
    }
    switch (file_.update(changes_)) {
        case PersistentDomainFile::Update::written:
            changes_.clear();
            return true;
        case PersistentDomainFile::Update::tooLarge:
            changes_.clear();
            return false;
        case PersistentDomainFile::Update::failed:
            return false;
    }
    return false;
}

void NSUserDefaults::keepCopyBeforeReplacing(const std::string& key) {
    // A value from the command line or this run's own is not the stored one.
    if (!arguments_.count(key) && !changes_.count(key)) file_.keepCopyBeforeReplacing(key);
}
