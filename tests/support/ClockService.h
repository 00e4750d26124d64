/*
 * Starts the clock service in the constructor and blocks until it has printed its first line, from
 * which the port is taken. No step throws: a failure leaves the port at 0, so running() has to be
 * checked before url() is used. The object owns the child process, and its destructor ends it and
 * waits for it.
 */
#pragma once
// The project's clock service (tools/clockd) run for a test on a loopback port
// the system picks, stopped when the object goes. Any clockd option can be
// passed: {"--code", "2"}, {"--time", "2018-04-08T15:29:32Z"}, {"--delay",
// "300"}, {"--broken"}, {"--no-date"}, {"--shift", "-3600"}.
//
//   ClockService clock({"--code", "2"});
//   ASSERT_TRUE(clock.running());
//   masterInfo->webServiceUrl = clock.url();
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program; passing it on gives the child the test's own
// environment.
extern char** environ;

class ClockService {
public:
    explicit ClockService(std::vector<std::string> args = {}) {
        std::vector<std::string> all = {Binary(), "--host", "127.0.0.1", "--port", "0"};
        all.insert(all.end(), args.begin(), args.end());
        // These pointers lead into the strings of `all`, which must not change from here on. The
        // list ends with a null, as posix_spawn requires.
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its write end, or the read below would never see the end of the
        // pipe if the child died without printing.
        close(out[1]);
        if (rc != 0) {
            pid_ = -1;
            close(out[0]);
            return;
        }
        // "clockd listening on 127.0.0.1:PORT"
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        close(out[0]);
        const auto colon = line.rfind(':');
        if (line.rfind("clockd listening on ", 0) == 0 && colon != std::string::npos)
            port_ = std::atoi(line.c_str() + colon + 1);
    }
    ~ClockService() {
        // The test matters: kill with -1 would signal every process the user may reach. waitpid
        // then collects the child so that no zombie stays behind.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    // A copy would signal and wait for the same process a second time.
    ClockService(const ClockService&) = delete;
    ClockService& operator=(const ClockService&) = delete;

    bool running() const { return pid_ > 0 && port_ > 0; }
    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    static std::string Binary() { return std::string(GAME_BINARY_DIR) + "/tools/clockd/clockd"; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};
