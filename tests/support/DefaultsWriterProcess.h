#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/PrivateDefaultsFolder.h"

extern char** environ;

// The helper defaults_writer (tests/model/DefaultsWriter.cpp) as another running copy of the
// store, in the configuration folder this process's environment names. Commands go to its
// standard input, lines come back from its standard output; its standard error is kept. Every
// wait has a watchdog, so a copy that hangs fails the test instead of stopping it.
class DefaultsWriterProcess {
public:
    static constexpr auto watchdog = std::chrono::seconds(20);

    struct Outcome {
        int status = -1;  // as waitpid gives it
        bool finishedInTime = false;
        std::string errors;  // its standard error
    };

    // Runs the helper with the arguments, in the working folder when one is given.
    explicit DefaultsWriterProcess(std::vector<std::string> arguments, const std::string& workingFolder = "") {
        // A helper that ended early must fail the test, not kill it through a write to its input.
        signal(SIGPIPE, SIG_IGN);
        int input[2], output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-errors-XXXXXX").string();
        int errors = mkstemp(pattern.data());
        errorsPath_ = pattern;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_adddup2(&actions, errors, 2);
        if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
        arguments.insert(arguments.begin(), DEFAULTS_WRITER);
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int spawned = posix_spawn(&pid_, DEFAULTS_WRITER, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        close(errors);
        input_ = input[1];
        output_ = output[0];
        if (spawned != 0) throw std::runtime_error("cannot start " DEFAULTS_WRITER);
    }
    ~DefaultsWriterProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        closeInput();
        if (output_ >= 0) close(output_);
        unlink(errorsPath_.c_str());
    }
    DefaultsWriterProcess(const DefaultsWriterProcess&) = delete;
    DefaultsWriterProcess& operator=(const DefaultsWriterProcess&) = delete;

    void send(const std::string& line) {
        std::string text = line + "\n";
        if (write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            throw std::runtime_error("the helper stopped reading");
    }

    // The next line it writes, without the newline; empty when it ends or the watchdog runs out.
    std::string readLine() {
        auto deadline = std::chrono::steady_clock::now() + watchdog;
        while (true) {
            if (auto end = pending_.find('\n'); end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{output_, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return {};
            char buffer[4096];
            ssize_t count = read(output_, buffer, sizeof buffer);
            if (count <= 0) return {};
            pending_.append(buffer, static_cast<std::size_t>(count));
        }
    }
    // The record lines the helper prints for "show" and at its start.
    std::string readShown() {
        std::string form = readLine();
        return form + "\n" + readLine();
    }

    // Closes its input and waits for it to end (killing it past the watchdog).
    Outcome finish() {
        closeInput();
        Outcome outcome;
        auto deadline = std::chrono::steady_clock::now() + watchdog;
        while (waitpid(pid_, &outcome.status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &outcome.status, 0);
                pid_ = -1;
                outcome.errors = PrivateDefaultsFolder::contents(errorsPath_);
                return outcome;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid_ = -1;
        outcome.finishedInTime = true;
        outcome.errors = PrivateDefaultsFolder::contents(errorsPath_);
        return outcome;
    }

private:
    void closeInput() {
        if (input_ >= 0) close(input_);
        input_ = -1;
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    std::string errorsPath_;
};
