#pragma once
#include <memory>
#include <string>

#include "platform/foundation/NSBundle.h"
#include "platform/links/OutgoingLinks.h"
#include "tests/support/AppFixture.h"

// Pushes a saved-values screen made from its layout resource, as the main screen does.
class SavedScreenFixture : public AppFixture {
protected:
    template <class Screen>
    Screen& push(const std::string& layout) {
        auto screen = std::make_shared<Screen>();
        EXPECT_TRUE(screen->initWithNibName(layout, NSBundle::mainBundle()));
        navigation().pushViewController(screen, true);
        processEvents();
        return *screen;
    }

    bool isBackOnTheRoot() { return navigation().viewControllers().size() == 1; }

    // The link a mail of these texts opens; the escaping itself is tested with the link helpers.
    static std::string mailLink(const std::string& recipient, const std::string& subject, const std::string& body) {
        return "mailto:" + recipient + "?subject=" + escapeForMailLink(subject) + "&body=" + escapeForMailLink(body);
    }
};
