#pragma once
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "converter/RateViewController.h"
#include "model/FormInformationManager.h"
#include "platform/foundation/NSBundle.h"
#include "platform/uikit/UINavigationItem.h"
#include "tests/support/AppFixture.h"

// What the rate screens' tests share on both device families: the five screens, records to
// save, the twelve fields, and the mail sent from the send sheet.
using Texts = std::array<std::string, 4>;  // plain, milli, micro, nano

struct Screen {
    const char* className;
    const char* layout;
    std::function<std::shared_ptr<RateViewController>()> make;
};

enum { perSecond, perMinute, perHour, perDay, perYear };

inline std::string g(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

inline std::string percentDecoded(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

class RateScreenFixture : public AppFixture {
protected:
    // The five screens of the device family, per second to per year: the time-unit indexes 0 to 4.
    explicit RateScreenFixture(UIUserInterfaceIdiom idiom, const std::array<Screen, 5>& screens)
        : idiom_(idiom), screens(screens) {}

    void SetUp() override {
        AppFixture::SetUp();
        launch(idiom_);
    }

    static void saveForm(std::optional<std::string> value, std::optional<std::string> prefix,
                         std::optional<std::string> timeUnit) {
        FormInformation form;
        form.setTelNumber(std::move(value));
        form.setMailType(std::move(prefix));
        form.setPreType(std::move(timeUnit));
        FormInformationManager::instance().saveFormInformation(&form);
    }

    const UIUserInterfaceIdiom idiom_;
    const std::array<Screen, 5>& screens;

    // Pushes a new screen made from its own layout resource, as the main screen does.
    void push(int screenIndex) {
        auto screen = screens[screenIndex].make();
        ASSERT_TRUE(screen->initWithNibName(screens[screenIndex].layout, NSBundle::mainBundle()));
        navigation().pushViewController(screen, true);
        processEvents();
    }
    void pop() {
        navigation().popViewControllerAnimated(true);
        processEvents();
    }

    std::string text(const std::string& outletName) { return outlet<UITextField>(outletName).text(); }
    Texts upper() { return {text("resultField"), text("mresultField"), text("uresultField"), text("nresultField")}; }
    Texts converted() { return {text("PresultField"), text("PmresultField"), text("PuresultField"), text("PnresultField")}; }
    Texts labels() { return {text("resultpField"), text("mresultpField"), text("uresultpField"), text("nresultpField")}; }

    // A saved value of 10,000 digits on the per-year screen, in each orientation: the bar cuts the
    // title with "…" before the action button, while the screen's title and its mail keep the
    // value whole.
    void expectTitleOfALongValueCut(std::initializer_list<UIInterfaceOrientation> orientations) {
        const std::string value(10000, '1');
        saveForm(value, "2", "2");
        push(perYear);
        for (auto orientation : orientations) {
            SCOPED_TRACE(orientation);
            application().rotateToInterfaceOrientation(orientation);
            processEvents();
            const DrawnText drawn = drawnTitle();
            EXPECT_TRUE(drawn.text.starts_with("1111")) << drawn.text;
            EXPECT_TRUE(drawn.text.ends_with("\u2026")) << drawn.text;
            EXPECT_EQ(barPartsNotSeenWhole(), std::vector<std::string>{});
        }
        EXPECT_EQ(navigation().topViewController()->navigationItem()->title(), value + "m /h \u2192 /y");
        EXPECT_EQ(sentMail().first, value + "m /h \u2192 /y");
    }

    // Sends the mail through the sheet and returns the subject and the body, unescaped.
    std::pair<std::string, std::string> sentMail() {
        std::size_t before = openedURLs().size();
        tapRightBarButton();
        chooseSheetButton(0);
        EXPECT_EQ(openedURLs().size(), before + 1);
        if (openedURLs().size() != before + 1) return {};
        const std::string& link = openedURLs().back();
        std::size_t subject = link.find("?subject="), body = link.find("&body=");
        EXPECT_EQ(link.substr(0, subject), "mailto:");
        return {percentDecoded(link.substr(subject + 9, body - subject - 9)), percentDecoded(link.substr(body + 6))};
    }
};
