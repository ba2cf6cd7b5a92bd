#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "model/FR4InformationManager.h"
#include "model/FormInformationManager.h"
#include "tests/support/PrivateDefaultsFolder.h"

extern char** environ;

namespace {
// Starts the helper writer (it inherits this process's XDG_CONFIG_HOME).
pid_t startWriter(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), DEFAULTS_WRITER);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, DEFAULTS_WRITER, nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// The number all six texts of the stored form record hold; -1 when they differ.
long storedFormNumber() {
    NSUserDefaults::resetStandardUserDefaults();
    auto form = FormInformationManager::instance().newLoadedFormInformation();
    if (!form) return -1;
    std::string text = form->telNumber().value_or("");
    for (const auto& field : {form->mapQuery(), form->mailAddress(), form->searchQuery(),
                              form->mailType(), form->preType()})
        if (field != text) return -1;
    return text.empty() ? 0 : std::stol(text);
}
}  // namespace

// QUORVANE_KILL_ROUNDS sets the number of kills (40 unless set), e.g. 1000 for a longer campaign by hand.
TEST(StoreDurability, KilledWriterLeavesTheOldOrTheNewRecord) {
    PrivateDefaultsFolder folder;
    std::mt19937 random(20240611);
    const char* rounds = std::getenv("QUORVANE_KILL_ROUNDS");
    const int roundCount = rounds ? std::atoi(rounds) : 40;
    long previous = 0;
    for (int round = 0; round < roundCount; ++round) {
        SCOPED_TRACE(round);
        pid_t writer = startWriter({"loop"});
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + random() % 30000));
        kill(writer, SIGKILL);
        int status = waitFor(writer);
        ASSERT_TRUE(WIFSIGNALED(status));

        long number = storedFormNumber();
        ASSERT_GE(number, 0) << "the stored record is whole";
        EXPECT_GE(number, previous) << "nothing saved before is lost";
        previous = number;
        for (const auto& name : folder.otherFiles())
            EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    }
    EXPECT_GT(previous, 0) << "the writer got to save at all";
    // A writer killed between creating and renaming its temporary file leaves it; the next
    // run removes it at its first save.
    EXPECT_EQ(waitFor(startWriter({"count", "form", "1"})), 0);
    EXPECT_EQ(folder.otherFiles(), std::vector<std::string>{});
}

TEST(StoreDurability, TwoCopiesSavingAtOnceKeepBothKeys) {
    // Also while a third process deletes the lock file again and again: a copy that got past a
    // new lock file still waits for the file itself.
    for (bool deletingTheLock : {false, true}) {
        SCOPED_TRACE(deletingTheLock ? "lock file deleted meanwhile" : "lock file left alone");
        PrivateDefaultsFolder folder;
        pid_t deleter = deletingTheLock ? startWriter({"delete-lock"}) : -1;
        pid_t formWriter = startWriter({"count", "form", "150"});
        pid_t fr4Writer = startWriter({"count", "fr4", "150"});
        EXPECT_EQ(waitFor(formWriter), 0);
        EXPECT_EQ(waitFor(fr4Writer), 0);
        if (deletingTheLock) {
            kill(deleter, SIGKILL);
            waitFor(deleter);
        }

        EXPECT_EQ(storedFormNumber(), 150);
        auto fr4 = FR4InformationManager::instance().newLoadedFR4Information();
        ASSERT_NE(fr4, nullptr);
        EXPECT_EQ(fr4->favorite1(), "150");
        EXPECT_EQ(fr4->recent5m(), "150");
    }
}
