/*
 * Makes an NSURL only from text that passes a character check of the scheme and of what follows
 * the first colon. The constructor is private, so callers go through URLWithString and must handle
 * its null.
 */
#include "platform/foundation/NSURL.h"

#include <cctype>

namespace {
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// RFC 3986: a scheme, then only unreserved, reserved and percent-escaped characters.
bool isValidURL(const std::string& text) {
    auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        char c = text[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
    }
    static const std::string allowed = "-._~:/?#[]@!$&'()*+,;=";
    for (std::size_t i = colon + 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: in "a:%4" the escape starts at 2 and the size
            // is 4, so it is refused.
            if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return false;
            i += 2;
        } else if (!std::isalnum(static_cast<unsigned char>(c)) &&
                   allowed.find(c) == std::string::npos) {
            return false;
        }
    }
    return true;
}
}  // namespace

std::shared_ptr<NSURL> NSURL::URLWithString(const std::string& text) {
    if (!isValidURL(text)) return nullptr;
    // std::make_shared could not reach the private constructor.
    return std::shared_ptr<NSURL>(new NSURL(text));
}
