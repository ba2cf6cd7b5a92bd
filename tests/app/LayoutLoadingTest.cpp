/*
 * Tests the loader that turns layout text into views and connects them to an owner's outlets and
 * actions. The texts are written to files in the fixture's folder and read back through the
 * backend, so reading, parsing and connecting are tested together. One group of tests loads a full
 * phone root layout, whole or with one replacement, against a real RootViewController. The other
 * loads small layouts for an owner without outlets and looks at the views or at the error text.
 */
#include <fstream>

#include "converter/RootViewController.h"
#include "platform/qt/QtBackend.h"
#include "platform/uikit/LayoutLoader.h"
#include "platform/uikit/UILabel.h"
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
        // A new owner for each load starts with no outlet connected, so nothing left from an
        // earlier case can hide a missing one.
        RootViewController owner;
        // "Broken" is the name that error messages give for the resource; the cases below look for
        // it.
        LayoutLoader::load(Backend::current()->readResourceFile(path.string()), owner, "Broken");
    }
    static std::string replaced(const std::string& what, const std::string& with) {
        std::string text = rootLayout;
        // Only the first occurrence is replaced. If the text to replace is absent, find gives npos
        // and replace throws std::out_of_range, so a case cannot quietly run on the unbroken
        // layout.
        return text.replace(text.find(what), what.size(), with);
    }
    // Loads the text as the layout resource "Views" for an owner without outlets; gives its root view.
    std::shared_ptr<UIView> loadViews(const std::string& text) {
        auto path = defaultsFolder() / "Views.layout";
        std::ofstream(path) << text;
        // A plain NSObject has no outlets to be connected, so a layout of any few views will load.
        // The returned pointer keeps the root view after the owner is gone.
        NSObject owner;
        return LayoutLoader::load(Backend::current()->readResourceFile(path.string()), owner, "Views");
    }
};
}  // namespace

// The baseline for the next test: since the whole layout loads, a failure there comes from the one
// replacement.
TEST_F(LayoutLoading, ConnectsEveryOutletOfAMatchingLayout) { EXPECT_NO_THROW(load(rootLayout)); }

TEST_F(LayoutLoading, FailsLoudlyNamingTheResourceAndTheCulprit) {
    // Outlets are checked in both directions: one the controller declares but the layout lacks is
    // an error, and so is one the layout names but the controller lacks. The first case leaves the
    // text field in place and takes away just its outlet name; the frame case gives three numbers
    // where four are needed.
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
            // Reached when load returns without throwing. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "loaded without complaint";
        } catch (const LayoutError& error) {
            std::string message = error.what();
            // The resource name is sought with its quotes, apart from the culprit's message,
            // because the wording around the two is left open here.
            EXPECT_NE(message.find("'Broken'"), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST_F(LayoutLoading, MalformedOrMissingFilesFailLoudly) {
    EXPECT_THROW(load("<layout><view class=\"UIView\">"), LayoutError);
    // A missing file already fails in the reading, before the loader sees any text, but with the
    // same error type.
    EXPECT_THROW(Backend::current()->readResourceFile((defaultsFolder() / "None.layout").string()), LayoutError);
}

TEST_F(LayoutLoading, SetsPropertiesOfTheControlsOwnClassAndOfItsBases) {
    // Each control mixes properties of its own with inherited ones: hidden and tag belong to views
    // in general, enabled to the controls, and the rest, such as lines or segments, to single
    // classes.
    auto root = loadViews(R"(<layout><view class="UIView" frame="0 0 320 416" background="#336699">
  <view class="UILabel" text="Rate" lines="0" hidden="YES"/>
  <view class="UIButton" title="=" enabled="NO" tag="7"/>
  <view class="UITextField" text="1.5" placeholder="value" enabled="NO"/>
  <view class="UITextView" text="notes" editable="NO"/>
  <view class="UISegmentedControl" segments="n|μ|m" selected="1" momentary="YES" style="2" enabled="NO"/>
</view></layout>)");
    EXPECT_EQ(root->frame(), CGRectMake(0, 0, 320, 416));
    EXPECT_EQ(root->backgroundColor(), "#336699");
    // Stops the test on a wrong count, since the subviews are indexed below in the order of the
    // layout.
    ASSERT_EQ(root->subviews().size(), 5u);

    // A cast to a reference throws when the class differs, so these casts also test that each
    // element made the class it names.
    auto& label = dynamic_cast<UILabel&>(*root->subviews()[0]);
    EXPECT_EQ(label.text(), "Rate");
    // Zero is a meaningful value: in UIKit it lets a label use as many lines as it needs.
    EXPECT_EQ(label.numberOfLines(), 0);
    EXPECT_TRUE(label.isHidden());

    auto& button = dynamic_cast<UIButton&>(*root->subviews()[1]);
    EXPECT_EQ(button.title(), "=");
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.tag(), 7);

    auto& field = dynamic_cast<UITextField&>(*root->subviews()[2]);
    EXPECT_EQ(field.text(), "1.5");
    EXPECT_EQ(field.placeholder(), "value");
    EXPECT_FALSE(field.isEnabled());

    auto& textView = dynamic_cast<UITextView&>(*root->subviews()[3]);
    EXPECT_EQ(textView.text(), "notes");
    EXPECT_FALSE(textView.isEditable());

    auto& segments = dynamic_cast<UISegmentedControl&>(*root->subviews()[4]);
    ASSERT_EQ(segments.numberOfSegments(), 3);
    // The titles are split at the bars: "n|μ|m" gives three segments, with "μ" at index 1.
    EXPECT_EQ(segments.titleForSegmentAtIndex(1), "μ");
    // The selection from the layout is kept although the control is momentary.
    EXPECT_EQ(segments.selectedSegmentIndex(), 1);
    EXPECT_TRUE(segments.isMomentary());
    // The style is written as a number, and 2 is the bar style.
    EXPECT_EQ(segments.segmentedControlStyle(), UISegmentedControlStyleBar);
    EXPECT_FALSE(segments.isEnabled());
}

TEST_F(LayoutLoading, RefusesAPropertyOfAnotherBranchAndAMalformedInheritedOne) {
    // The first three cases use properties that exist, but on other classes: enabled works on a
    // button and placeholder on a text field in the test above. The last two give inherited
    // properties bad values. "7a" must be refused as a whole, not read as 7 up to the first
    // letter.
    struct Case {
        const char* name;
        const char* view;
        const char* message;
    } cases[] = {
        {"a label is no control", R"(<view class="UILabel" enabled="NO"/>)", "UILabel has no property 'enabled'"},
        {"a text view has no placeholder", R"(<view class="UITextView" placeholder="value"/>)",
         "UITextView has no property 'placeholder'"},
        {"a button has no text", R"(<view class="UIButton" text="="/>)", "UIButton has no property 'text'"},
        {"malformed control property", R"(<view class="UISegmentedControl" enabled="maybe"/>)",
         "malformed boolean 'maybe': expected YES or NO in property 'enabled' of a UISegmentedControl"},
        {"malformed view property", R"(<view class="UITextField" tag="7a"/>)",
         "malformed number '7a' in property 'tag' of a UITextField"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The view of the case stands directly under the layout element and so is itself the
            // root.
            loadViews(std::string("<layout>") + c.view + "</layout>");
            ADD_FAILURE() << "loaded without complaint";
        } catch (const LayoutError& error) {
            // Here the whole message must match, prefix included, for example "layout resource
            // 'Views': UIButton has no property 'text'". The std::string on the right makes this a
            // comparison of contents, not of pointers.
            EXPECT_EQ(error.what(), std::string("layout resource 'Views': ") + c.message);
        }
    }
}
