/*
 * Spawns a child process and returns a shared future, which a detached thread fulfils after
 * waitpid has collected the child. When nothing could be spawned, the future is ready at once.
 */
#include "engine/native/ProcessLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace eng {

std::shared_future<int> ProcessLauncher::start(const std::vector<std::string>& argv) {
    // A future taken from a promise does not block in its destructor, unlike one from std::async.
    std::promise<int> promise;
    std::shared_future<int> result = promise.get_future().share();
    if (argv.empty()) {
        promise.set_value(notStarted);
        return result;
    }
    std::vector<char*> args;
    // The pointers borrow argv's strings, which outlive the spawn call.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The helper gets no input from the app's terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        promise.set_value(notStarted);
        return result;
    }
    std::thread([pid, promise = std::move(promise)]() mutable {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // Exit statuses run from 0 to 255, so the negative markers cannot clash with one.
        promise.set_value(WIFEXITED(status) ? WEXITSTATUS(status) : killedBySignal);
    }).detach();
    return result;
}

}  // namespace eng
