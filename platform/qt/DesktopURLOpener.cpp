#include "platform/qt/DesktopURLOpener.h"

#include <QProcess>
#include <QUrl>

bool DesktopURLOpener::openURL(const std::string& absoluteURL) {
    // Only checked: a QUrl would hand on its own normalised form ("a#b#c" as "a#b%23c").
    return QUrl(QString::fromStdString(absoluteURL), QUrl::StrictMode).isValid() && handOn(absoluteURL);
}

bool DesktopURLOpener::handOn(const std::string& absoluteURL) {
    return QProcess::startDetached("xdg-open", {QString::fromStdString(absoluteURL)});
}
