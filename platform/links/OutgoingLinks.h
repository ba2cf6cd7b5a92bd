#pragma once
#include <string>

// How the application leaves for the mail application or the browser: it builds a link text and
// hands it to the platform. Nothing here keeps state between calls.

// True when the first entry of the user-defaults value "AppleLanguages" is exactly "ja"; read
// afresh on every call. A missing, empty or non-list value gives false.
bool isJapaneseLanguage();

// The text's UTF-8 bytes percent-escaped ("%" and two uppercase hex digits), except RFC 2396's
// unreserved characters A-Z a-z 0-9 - _ . ! ~ * ' ( ), which stay as they are.
std::string escapeForMailLink(const std::string& text);

// Opens "mailto:" + recipient (as it stands) + "?subject=" + escaped subject + "&body=" +
// escaped body.
void openMailLink(const std::string& recipient, const std::string& subject, const std::string& body);

// Hands the link to the shared application; a text that is no valid URL opens nothing.
void openWebLink(const std::string& text);
