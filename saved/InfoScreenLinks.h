#pragma once
#include <memory>
#include <string>

#include "platform/uikit/UIActionSheet.h"

// What the phone's and the tablet's information screens share: the note to the maker, the two
// mails of the send sheet, and that sheet. Link texts are written without a scheme, as the
// build's link settings are; "http://" is put in front here.

// The maker's support site in Japanese or in English.
std::string supportSite(bool japanese);

// Opens "http://" + the site in the browser.
void openSite(const std::string& site);

// A note to the built-in support address: the only mail with a recipient, with an empty body.
void mailNoteToMaker();

// The link to the product's store page.
void mailAppLink(const std::string& storePage);

// Where to find support, the contact address, the product's store page and the maker's other
// applications: four blocks of a label line and a value line, each ending with "<br><br>".
void mailInfo(const std::string& supportSite, const std::string& contact, const std::string& storePage,
              const std::string& appsSearch);

// "Select action" with "Send Info" (index 0) and "Send This App Link" (index 1), looked up in the
// string table, and "Cancel" (index 2); not yet shown.
std::shared_ptr<UIActionSheet> makeInfoSendSheet(UIActionSheetDelegate* delegate);
