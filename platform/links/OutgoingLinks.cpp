/*
 * Builds link texts and passes them to the shared application. Mail links take the same way out as
 * web links, once their subject and body are escaped.
 */
#include "platform/links/OutgoingLinks.h"

#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/uikit/UIApplication.h"

namespace {
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}
}  // namespace

bool isJapaneseLanguage() {
    PlistValue languages = NSUserDefaults::standardUserDefaults().objectForKey("AppleLanguages");
    const auto* list = languages.asArray();
    if (!list || list->empty()) return false;
    // Null when the first entry is not a string, which also gives false.
    const auto* first = list->front().asString();
    return first && *first == "ja";
}

std::string escapeForMailLink(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // A plain char may be negative, and the shift below would then index outside the digits.
        auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            escaped += c;
        } else {
            // A space (0x20) becomes "%20"; a character of two bytes becomes two such groups.
            escaped += '%';
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0xF];
        }
    }
    return escaped;
}

void openMailLink(const std::string& recipient, const std::string& subject, const std::string& body) {
    // Escaping turns "&" and "=" inside the subject or body into "%26" and "%3D", so they cannot
    // split the query.
    openWebLink("mailto:" + recipient + "?subject=" + escapeForMailLink(subject) + "&body=" +
                escapeForMailLink(body));
}

void openWebLink(const std::string& text) {
    auto url = NSURL::URLWithString(text);
    UIApplication::sharedApplication().openURL(url.get());
}
