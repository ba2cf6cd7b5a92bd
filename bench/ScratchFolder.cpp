/*
 * Makes a uniquely named temporary folder, deletes it with its contents on destruction, and can
 * point this process's XDG_CONFIG_HOME at it.
 */
#include "bench/ScratchFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "BuildSettings.h"
#include "platform/foundation/NSUserDefaults.h"

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder under " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::defaultsFile() const { return path_ + "/" + BuildSettings::bundleIdentifier + ".plist"; }

void ScratchFolder::holdDefaults() const {
    setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
    NSUserDefaults::setArguments({});
    NSUserDefaults::resetStandardUserDefaults();
}
