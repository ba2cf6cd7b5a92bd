#include "platform/qt/DesktopURLOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopURLOpener::openURL(const std::string& absoluteURL) {
    QUrl url(QString::fromStdString(absoluteURL), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}
