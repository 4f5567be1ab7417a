/*
 * Starts a program by fork and exec or by posix_spawn, waits for that one child and turns its exit
 * status and resource usage into a result. Both ways of starting give a pid, or -1 on failure, so
 * the measuring after them is shared.
 */
#include "ExportBenchProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace {

pid_t Fork(std::vector<char *> &args, const std::vector<std::string> &env)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // putenv keeps the pointer itself, and env's strings stay in the child's memory until exec.
    // Doing this after the fork leaves the parent's environment alone.
    for (const std::string &entry : env)
        putenv(const_cast<char *>(entry.c_str()));
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
    execv(args[0], args.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied from
    // the parent, and 127 makes ok false.
    _exit(127);
}

pid_t Spawn(std::vector<char *> &args, const std::vector<std::string> &env)
{
    // The environment is this process's with env's entries put in, as the
    // forked child does it, but in a copy: this process's stays as it is.
    std::vector<std::string> environment;
    for (char **entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    for (const std::string &added : env) {
        // The name keeps its '=', so "PATH=/x" replaces "PATH=..." but not "PATHS=...".
        const std::string name = added.substr(0, added.find('=') + 1);
        std::erase_if(environment, [&](const std::string &e) { return e.compare(0, name.size(), name) == 0; });
        environment.push_back(added);
    }
    std::vector<char *> envp;
    // Pointers are taken once the vector is complete, as growing it could move the strings.
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The actions run in the order added: stderr copies a stdout that is already /dev/null.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? pid : -1;
}

}  // namespace

BenchProcessResult RunBenchProcess(const std::vector<std::string> &argv, const std::vector<std::string> &env,
                                   BenchStart start)
{
    std::vector<char *> args;
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);

    BenchProcessResult result;
    // The clock starts before the child exists, so creating the process counts too.
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = start == BenchStart::Fork ? Fork(args, env) : Spawn(args, env);
    if (pid < 0)
        return result;
    int status = 0;
    struct rusage usage {};
    // wait4 gives this child's own figures, not the running maximum over all children.
    if (wait4(pid, &status, 0, &usage) != pid)
        return result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // Linux gives ru_maxrss in KiB.
    result.peakRssKiB = usage.ru_maxrss;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}
