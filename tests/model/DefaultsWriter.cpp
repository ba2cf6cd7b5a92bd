// Helper process for the durability tests: saves records through the stores, as a running copy
// of the application does, in the configuration folder its environment names.
//   defaults_writer loop                 save form records n+1, n+2... until killed, where n is
//                                        the number of the stored record
//   defaults_writer count form|fr4 N     save records 1 to N of one store
//   defaults_writer example              save a form record "x" with every other text empty
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/FR4InformationManager.h"
#include "model/FormInformationManager.h"

namespace {
// Every text of the record is the same number, so a torn or mixed record is easy to see.
void saveForm(long number) {
    std::string text = std::to_string(number);
    FormInformation form;
    for (auto setter : {&FormInformation::setMapQuery, &FormInformation::setMailAddress,
                        &FormInformation::setTelNumber, &FormInformation::setSearchQuery,
                        &FormInformation::setMailType, &FormInformation::setPreType})
        (form.*setter)(text);
    FormInformationManager::instance().saveFormInformation(&form);
}

void saveFR4(long number) {
    FR4Information fr4;
    fr4.setFavorite1(std::to_string(number));
    fr4.setRecent5m(std::to_string(number));
    FR4InformationManager::instance().saveFR4Information(&fr4);
}
}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "loop") {
        auto stored = FormInformationManager::instance().newLoadedFormInformation();
        std::string text = stored ? stored->telNumber().value_or("") : "";
        for (long i = text.empty() ? 1 : std::stol(text) + 1;; ++i) saveForm(i);
    }
    if (mode == "count" && argc == 4) {
        long count = std::strtol(argv[3], nullptr, 10);
        bool form = std::strcmp(argv[2], "form") == 0;
        for (long i = 1; i <= count; ++i) form ? saveForm(i) : saveFR4(i);
        return 0;
    }
    if (mode == "example") {
        FormInformation form;
        form.setMapQuery("x");
        FormInformationManager::instance().saveFormInformation(&form);
        return 0;
    }
    return 2;
}
