#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BuildSettings.h"
#include "platform/foundation/NSUserDefaults.h"

// A fresh configuration folder of its own for one test, set as XDG_CONFIG_HOME, with the
// defaults store reset as at a new launch. The folder is removed afterwards.
class PrivateDefaultsFolder {
public:
    PrivateDefaultsFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        EXPECT_FALSE(folder_.empty());
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        NSUserDefaults::setArguments({});
        NSUserDefaults::resetStandardUserDefaults();
    }
    ~PrivateDefaultsFolder() {
        NSUserDefaults::resetStandardUserDefaults();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PrivateDefaultsFolder(const PrivateDefaultsFolder&) = delete;
    PrivateDefaultsFolder& operator=(const PrivateDefaultsFolder&) = delete;

    const std::string& folder() const { return folder_; }
    std::string defaultsFile() const {
        return folder_ + "/" + BuildSettings::bundleIdentifier + ".plist";
    }
    // Names of the files in the folder other than the defaults file and its lock.
    std::vector<std::string> otherFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            std::string path = entry.path().string();
            if (path != defaultsFile() && path != defaultsFile() + ".lock")
                names.push_back(entry.path().filename().string());
        }
        return names;
    }

    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    std::string folder_;
};
