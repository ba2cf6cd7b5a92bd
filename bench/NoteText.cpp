/*
 * Builds benchmark notes by repeating one phrase and cutting the result to the exact size, and
 * names those sizes.
 */
#include "bench/NoteText.h"

std::string noteText(std::size_t bytes, std::size_t lineBytes) {
    static const std::string words = "12.5 uSv/h at the east gate, 0.3 mSv over the year; ";
    std::string text;
    text.reserve(bytes + words.size());
    std::size_t lineStart = 0;
    while (text.size() < bytes) {
        // With lineBytes 100 the 52-byte phrase goes in twice, then the space that ends it, byte
        // 104, becomes the line break.
        if (lineBytes && text.size() - lineStart >= lineBytes) {
            text.back() = '\n';
            lineStart = text.size();
        }
        text += words;
    }
    text.resize(bytes);
    return text;
}

std::string sizeName(std::size_t bytes) {
    // Sizes are rounded down: 1536 bytes read "1 KB".
    if (bytes >= 1 << 20) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1 << 10) return std::to_string(bytes >> 10) + " KB";
    return bytes ? std::to_string(bytes) + " B" : "no note";
}
