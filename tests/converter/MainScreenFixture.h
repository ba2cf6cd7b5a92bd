#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "converter/RootViewController.h"
#include "model/FR4InformationManager.h"
#include "model/FormInformationManager.h"
#include "platform/foundation/NSUserDefaults.h"
#include "tests/support/AppFixture.h"

// The phone's main screen driven as a user does, with the stored records at hand.
class MainScreen : public AppFixture {
protected:
    using Texts = std::array<std::string, 4>;
    enum Prefix { nano, micro, milli, plain };
    enum TimeUnit { perSecond, perMinute, perHour, perDay, perYear };

    UITextField& field(const std::string& name) { return outlet<UITextField>(name); }
    UISegmentedControl& prefixControl() { return outlet<UISegmentedControl>("mailTypeField"); }
    UISegmentedControl& timeUnitControl() { return outlet<UISegmentedControl>("preTypeField"); }

    // Note, first auxiliary text, value, second auxiliary text.
    Texts inputs() { return texts({"mapQueryField", "mailAddressField", "telNumberField", "searchQueryField"}); }
    // Plain, milli, micro, nano.
    Texts results() { return texts({"resultField", "mresultField", "uresultField", "nresultField"}); }
    Texts labels() { return texts({"resultpField", "mresultpField", "uresultpField", "nresultpField"}); }
    static Texts all(const std::string& text) { return {text, text, text, text}; }

    // Replaces the field's text as a user does: select all, delete, type.
    void retype(UITextField& target, const std::string& text) {
        clear(target);
        if (!text.empty()) type(target, text);
    }
    // Types the value and the note, picks the prefix and the time unit, presses "=".
    void convert(const std::string& value, const std::string& note, int prefix, int timeUnit) {
        retype(field("telNumberField"), value);
        retype(field("mapQueryField"), note);
        select(prefixControl(), prefix);
        select(timeUnitControl(), timeUnit);
        tap(button("="));
    }

    static void storeForm(std::optional<std::string> value, std::optional<std::string> prefix,
                          std::optional<std::string> timeUnit, std::optional<std::string> note = "") {
        FormInformation form;
        form.setTelNumber(std::move(value));
        form.setMailType(std::move(prefix));
        form.setPreType(std::move(timeUnit));
        form.setMapQuery(std::move(note));
        FormInformationManager::instance().saveFormInformation(&form);
    }
    // Data under the key that does not decode, as damaged defaults would hold.
    static void storeUndecodable(const std::string& key) {
        NSUserDefaults::standardUserDefaults().setObject(PlistValue(PlistValue::Data{'n', 'o'}), key);
        ASSERT_TRUE(NSUserDefaults::standardUserDefaults().synchronize());
    }
    static std::shared_ptr<FormInformation> storedForm() {
        return FormInformationManager::instance().newLoadedFormInformation();
    }
    static std::shared_ptr<FR4Information> storedRecents() {
        return FR4InformationManager::instance().newLoadedFR4Information();
    }
    // The five recents, newest first, as value and note.
    static std::array<std::pair<std::string, std::string>, 5> recents() {
        auto r = storedRecents();
        if (!r) return {};
        auto text = [](const std::optional<std::string>& t) { return t.value_or(""); };
        return {{{text(r->recent1()), text(r->recent1m())},
                 {text(r->recent2()), text(r->recent2m())},
                 {text(r->recent3()), text(r->recent3m())},
                 {text(r->recent4()), text(r->recent4m())},
                 {text(r->recent5()), text(r->recent5m())}}};
    }

    static bool keyboardIsUp() { return UIResponder::currentFirstResponder() != nullptr; }

private:
    Texts texts(const std::array<const char*, 4>& names) {
        return {field(names[0]).text(), field(names[1]).text(), field(names[2]).text(), field(names[3]).text()};
    }
};
