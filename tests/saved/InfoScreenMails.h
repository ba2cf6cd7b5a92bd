#pragma once
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "tests/saved/SavedScreenFixture.h"

// What the information screens of both device families open, and the languages they are tried in.

// The note to the maker: the built-in support address and an empty body.
inline const std::string noteToMaker =
    "mailto:" + std::string(BuildSettings::supportAddress) + "?subject=About%20Quorvane%20convert%201.1.2&body=";

inline std::string infoMail(const std::string& site, const std::string& contact, const std::string& store,
                            const std::string& apps) {
    return mailLink("", "Info - Quorvane convert",
                    "Support : <br>http://" + site + "<br><br>Contact : <br>" + contact +
                        "<br><br>This App Link : <br>http://" + store + "<br><br>Tovrika Apps Link : <br>http://" +
                        apps + "<br><br>");
}

inline std::string appLinkMail(const std::string& store) {
    return mailLink("", "Quorvane convert", "http://" + store + "<br><br>");
}

// Only a first language of exactly "ja" picks the Japanese support site; the string table follows
// the language's own rules.
struct Language {
    const char* languages;
    const char* supportSite;
    std::vector<std::string> sendButtons;
};
inline const Language languages[] = {
    {"(en)", BuildSettings::supportSiteEn, {"Send Info", "Send This App Link", "Cancel"}},
    {"(ja)", BuildSettings::supportSiteJa, {"情報を送信", "このアプリのリンクを送信", "Cancel"}},
    {"(en, ja)", BuildSettings::supportSiteEn, {"Send Info", "Send This App Link", "Cancel"}},
    {"(ja-JP)", BuildSettings::supportSiteEn, {"情報を送信", "このアプリのリンクを送信", "Cancel"}},
};
