#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/UITextField.h"

// The eight fields that show one value in its four prefix forms, on the main screens and the
// rate screens: the numbers (plain, milli, micro, nano) and the time-unit label beside each.
// A screen derives from this class and puts prefixFormOutlets<Screen>() in its outlet table, so
// that its layout connects the fields by these names.
class PrefixFormFields {
protected:
    // The outlet rows of the eight, numbers first, for the outlet table of the class Screen.
    template <class Screen>
    static std::vector<OutletTable::Entry> prefixFormOutlets() {
        return {
            OutletTable::outlet<Screen, UITextField>("resultField", &Screen::resultField),
            OutletTable::outlet<Screen, UITextField>("mresultField", &Screen::mresultField),
            OutletTable::outlet<Screen, UITextField>("uresultField", &Screen::uresultField),
            OutletTable::outlet<Screen, UITextField>("nresultField", &Screen::nresultField),
            OutletTable::outlet<Screen, UITextField>("resultpField", &Screen::resultpField),
            OutletTable::outlet<Screen, UITextField>("mresultpField", &Screen::mresultpField),
            OutletTable::outlet<Screen, UITextField>("uresultpField", &Screen::uresultpField),
            OutletTable::outlet<Screen, UITextField>("nresultpField", &Screen::nresultpField),
        };
    }

    // The eight in the order of their outlet rows.
    std::array<UITextField*, 8> prefixFormFields() const;
    // The four numbers, plain first.
    void setResults(const std::array<std::string, 4>& texts);
    std::array<std::string, 4> resultTexts() const;
    // The same label beside each of the four.
    void setUnitLabels(const std::string& label);
    // Lets the eight go, in the order of their outlet rows.
    void releasePrefixFormFields();

    std::shared_ptr<UITextField> resultField;
    std::shared_ptr<UITextField> mresultField;
    std::shared_ptr<UITextField> uresultField;
    std::shared_ptr<UITextField> nresultField;
    std::shared_ptr<UITextField> resultpField;
    std::shared_ptr<UITextField> mresultpField;
    std::shared_ptr<UITextField> uresultpField;
    std::shared_ptr<UITextField> nresultpField;
};
