#include "ExportBenchProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

extern char **environ;

BenchProcessResult RunBenchProcess(const std::vector<std::string> &argv, const std::vector<std::string> &env)
{
    std::vector<char *> args;
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    // This process's environment, with env's entries in place of any of the same name.
    std::vector<char *> environment;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const char *equals = std::strchr(*entry, '=');
        const std::size_t nameLength = equals != nullptr ? std::size_t(equals - *entry) : std::strlen(*entry);
        bool replaced = false;
        for (const std::string &added : env)
            replaced = replaced || added.compare(0, nameLength + 1, *entry, nameLength + 1) == 0;
        if (!replaced)
            environment.push_back(*entry);
    }
    for (const std::string &added : env)
        environment.push_back(const_cast<char *>(added.c_str()));
    environment.push_back(nullptr);

    // posix_spawn, not fork: a forked child would leave every page of this
    // process copy-on-write, and whatever this process timed next would pay
    // a page fault for each page it wrote.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    BenchProcessResult result;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return result;
    int status = 0;
    struct rusage usage {};
    // wait4 gives this child's own figures, not the running maximum over all children.
    if (wait4(pid, &status, 0, &usage) != pid)
        return result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakRssKiB = usage.ru_maxrss;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}
