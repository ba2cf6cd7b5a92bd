#pragma once
#include <string>

// A fresh folder under the temporary directory for one benchmark, removed afterwards. It can serve
// as the configuration folder that holds the defaults file.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    // The defaults file of a program whose configuration folder this is.
    std::string defaultsFile() const;
    // Makes this the configuration folder of this process and starts its defaults store afresh.
    void holdDefaults() const;

private:
    std::string path_;
};
