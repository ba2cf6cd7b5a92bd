#include "saved/InfoScreenLinks.h"

#include <vector>

#include "BuildSettings.h"
#include "platform/foundation/NSBundle.h"
#include "platform/links/OutgoingLinks.h"

std::string supportSite(bool japanese) { return japanese ? BuildSettings::supportSiteJa : BuildSettings::supportSiteEn; }

void openSite(const std::string& site) { openWebLink("http://" + site); }

void mailNoteToMaker() { openMailLink(BuildSettings::supportAddress, "About Quorvane convert 1.1.2", ""); }

// The recipient is left empty for the user to fill in.
void mailAppLink(const std::string& storePage) {
    openMailLink("", "Quorvane convert", "http://" + storePage + "<br><br>");
}

void mailInfo(const std::string& supportSite, const std::string& contact, const std::string& storePage,
              const std::string& appsSearch) {
    const std::string body = "Support : <br>http://" + supportSite + "<br><br>Contact : <br>" + contact +
                             "<br><br>This App Link : <br>http://" + storePage +
                             "<br><br>Tovrika Apps Link : <br>http://" + appsSearch + "<br><br>";
    openMailLink("", "Info - Quorvane convert", body);
}

// The order of the two titles is a contract with the delegate: LowerInfoViewController sends the
// info for index 0 and the link for index 1.
std::shared_ptr<UIActionSheet> makeInfoSendSheet(UIActionSheetDelegate* delegate) {
    const NSBundle* bundle = NSBundle::mainBundle();
    return std::make_shared<UIActionSheet>(
        "Select action", delegate, "Cancel", std::nullopt,
        std::vector<std::string>{bundle->localizedStringForKey("Send Info", "", ""),
                                 bundle->localizedStringForKey("Send This App Link", "", "")});
}
