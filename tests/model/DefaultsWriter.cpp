// Helper process for the durability and stored-state tests: a running copy of the application's
// store, in the configuration folder its environment names.
//   defaults_writer loop                 save form records n+1, n+2... until killed, where n is
//                                        the number of the stored record
//   defaults_writer count form|fr4 N     save records 1 to N of one store
//   defaults_writer example              save a form record "x" with every other text empty
//   defaults_writer delete-lock          delete the defaults file's lock file every millisecond
//                                        until killed
//   defaults_writer session              start as the application does, then answer commands
//                                        read from standard input, one a line:
//                                          show       print the records as the screens show them
//                                          convert V  store what a conversion of value V stores
//                                          peak       print "peak <kB>", the most memory the
//                                                     process has held since it started
// Options before the mode, for the session:
//   --as-nobody           when run as root, become user and group 65534 first
//   --file-size-limit N   no file may grow past N bytes (RLIMIT_FSIZE), as on a full disk
//   --without-home        no HOME, no XDG_CONFIG_HOME and, when run as root, a user without
//                         passwd entry
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "model/FR4InformationManager.h"
#include "model/FormInformationManager.h"
#include "platform/foundation/PersistentDomainFile.h"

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

bool becomeUser(uid_t user) {
    gid_t group = user;
    return setgroups(0, nullptr) == 0 && setgid(group) == 0 && setuid(user) == 0;
}

std::string joined(std::initializer_list<std::optional<std::string>> texts) {
    std::string out;
    const char* separator = "";
    for (const auto& text : texts) {
        out += separator + text.value_or("");
        separator = ",";
    }
    return out;
}

// "form value=<value> note=<note>" and "favorites a,b,c,d recents a,b,c,d,e", or "... none" for
// a record that does not load, as the screens then show empty fields.
void show() {
    auto form = FormInformationManager::instance().newLoadedFormInformation();
    if (form)
        std::cout << "form value=" << form->telNumber().value_or("") << " note=" << form->mapQuery().value_or("")
                  << "\n";
    else
        std::cout << "form none\n";
    auto fr4 = FR4InformationManager::instance().newLoadedFR4Information();
    if (!fr4) {
        std::cout << "fr4 none" << std::endl;
        return;
    }
    std::cout << "favorites " << joined({fr4->favorite1(), fr4->favorite2(), fr4->favorite3(), fr4->favorite4()})
              << " recents " << joined({fr4->recent1(), fr4->recent2(), fr4->recent3(), fr4->recent4(), fr4->recent5()})
              << std::endl;
}

// What the main screen stores for a conversion of the value with an empty note, plain unit per
// second: the form, then the value as the newest recent unless it is the newest already.
void convert(const std::string& value) {
    FormInformation form;
    form.setTelNumber(value);
    form.setMailType("3");
    form.setPreType("0");
    FormInformationManager::instance().saveFormInformation(&form);
    auto fr4 = FR4InformationManager::instance().newLoadedFR4Information();
    if (!fr4) fr4 = std::make_shared<FR4Information>();
    if (fr4->recent1().value_or("") != value || !fr4->recent1m().value_or("").empty()) {
        fr4->setRecent5(fr4->recent4());
        fr4->setRecent4(fr4->recent3());
        fr4->setRecent3(fr4->recent2());
        fr4->setRecent2(fr4->recent1());
        fr4->setRecent1(value);
        fr4->setRecent5m(fr4->recent4m());
        fr4->setRecent4m(fr4->recent3m());
        fr4->setRecent3m(fr4->recent2m());
        fr4->setRecent2m(fr4->recent1m());
        fr4->setRecent1m("");
    }
    FR4InformationManager::instance().saveFR4Information(fr4.get());
    std::cout << "converted" << std::endl;
}

// VmHWM of /proc/self/status counts this program's own memory only. (getrusage and wait4 also
// count what the process that started it held, which the program replaced at exec.)
long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

int session() {
    show();
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "show")
            show();
        else if (line.starts_with("convert "))
            convert(line.substr(8));
        else if (line == "peak")
            std::cout << "peak " << peakKilobytes() << std::endl;
        else
            return 2;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    int next = 1;
    for (; next < argc && std::strncmp(argv[next], "--", 2) == 0; ++next) {
        std::string option = argv[next];
        if (option == "--as-nobody") {
            if (geteuid() == 0 && !becomeUser(65534)) return 3;
        } else if (option == "--file-size-limit" && next + 1 < argc) {
            // A write past the limit then fails with EFBIG instead of raising SIGXFSZ.
            signal(SIGXFSZ, SIG_IGN);
            rlim_t size = std::strtoul(argv[++next], nullptr, 10);
            rlimit limit{size, size};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        } else if (option == "--without-home") {
            unsetenv("HOME");
            unsetenv("XDG_CONFIG_HOME");
            if (geteuid() == 0 && !becomeUser(54321)) return 3;
        } else {
            return 2;
        }
    }
    std::string mode = next < argc ? argv[next] : "";
    if (mode == "loop") {
        auto stored = FormInformationManager::instance().newLoadedFormInformation();
        std::string text = stored ? stored->telNumber().value_or("") : "";
        for (long i = text.empty() ? 1 : std::stol(text) + 1;; ++i) saveForm(i);
    }
    if (mode == "count" && next + 2 < argc) {
        long count = std::strtol(argv[next + 2], nullptr, 10);
        bool form = std::strcmp(argv[next + 1], "form") == 0;
        for (long i = 1; i <= count; ++i) form ? saveForm(i) : saveFR4(i);
        return 0;
    }
    if (mode == "example") {
        FormInformation form;
        form.setMapQuery("x");
        FormInformationManager::instance().saveFormInformation(&form);
        return 0;
    }
    if (mode == "delete-lock") {
        std::string lock = PersistentDomainFile::defaultPath() + ".lock";
        while (true) {
            unlink(lock.c_str());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (mode == "session") return session();
    return 2;
}
