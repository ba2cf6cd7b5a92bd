#include <fstream>

#include "converter/RootViewController.h"
#include "platform/qt/QtBackend.h"
#include "platform/uikit/LayoutLoader.h"
#include "tests/support/AppFixture.h"

namespace {
// The phone root screen's outlets and actions, with one line replaced to break it.
const char* rootLayout = R"(<layout><view class="UIView" frame="0 0 320 416">
  <view class="UITextField" outlet="mapQueryField"/><view class="UITextField" outlet="mailAddressField"/>
  <view class="UITextField" outlet="telNumberField"/><view class="UITextField" outlet="searchQueryField"/>
  <view class="UITextField" outlet="resultField"/><view class="UITextField" outlet="mresultField"/>
  <view class="UITextField" outlet="uresultField"/><view class="UITextField" outlet="nresultField"/>
  <view class="UITextField" outlet="resultpField"/><view class="UITextField" outlet="mresultpField"/>
  <view class="UITextField" outlet="uresultpField"/><view class="UITextField" outlet="nresultpField"/>
  <view class="UISegmentedControl" outlet="mailTypeField" segments="n|μ|m|–"/>
  <view class="UISegmentedControl" outlet="preTypeField" segments="/s|/min|/h|/d|/y"/>
  <view class="UILabel" outlet="intEnLabel"/><view class="UILabel" outlet="intJpLabel"/>
  <view class="UIButton" title="=" action="actionEqualPush:"/>
</view></layout>)";

class LayoutLoading : public AppFixture {
protected:
    // Loads the text as the layout resource "Broken" for a new phone root screen.
    void load(const std::string& text) {
        auto path = defaultsFolder() / "Broken.layout";
        std::ofstream(path) << text;
        RootViewController owner;
        LayoutLoader::load(Backend::current()->readResourceFile(path.string()), owner, "Broken");
    }
    static std::string replaced(const std::string& what, const std::string& with) {
        std::string text = rootLayout;
        return text.replace(text.find(what), what.size(), with);
    }
};
}  // namespace

TEST_F(LayoutLoading, ConnectsEveryOutletOfAMatchingLayout) { EXPECT_NO_THROW(load(rootLayout)); }

TEST_F(LayoutLoading, FailsLoudlyNamingTheResourceAndTheCulprit) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"missing outlet", replaced(R"(outlet="telNumberField")", ""), "outlet 'telNumberField' of RootViewController is not connected"},
        {"unknown outlet", replaced(R"(<view class="UIButton")", R"(<view class="UIButton" outlet="equalsButton")"), "RootViewController has no outlet 'equalsButton'"},
        {"unknown action", replaced("actionEqualPush:", "actionEqual:"), "RootViewController has no action 'actionEqual:'"},
        {"wrong outlet class", replaced(R"(<view class="UILabel" outlet="intEnLabel")", R"(<view class="UIButton" outlet="intEnLabel")"), "outlet 'intEnLabel' of RootViewController cannot hold a UIButton"},
        {"unknown class", replaced(R"(<view class="UIButton")", R"(<view class="UISlider")"), "unknown view class 'UISlider'"},
        {"unknown property", replaced(R"(title="=")", R"(colour="red")"), "UIButton has no property 'colour'"},
        {"malformed frame", replaced(R"(frame="0 0 320 416")", R"(frame="0 0 320")"), "malformed frame"},
        {"label sending an action", replaced(R"(<view class="UILabel" outlet="intJpLabel")", R"(<view class="UILabel" outlet="intJpLabel" action="actionClear:")"), "a UILabel cannot send the action"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            load(c.text);
            ADD_FAILURE() << "loaded without complaint";
        } catch (const LayoutError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("'Broken'"), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST_F(LayoutLoading, MalformedOrMissingFilesFailLoudly) {
    EXPECT_THROW(load("<layout><view class=\"UIView\">"), LayoutError);
    EXPECT_THROW(Backend::current()->readResourceFile((defaultsFolder() / "None.layout").string()), LayoutError);
}
