// Starts a launch plan detached, without a shell: fork, a new session, a second fork so the
// program is never our child (no zombie), standard streams on /dev/null, no other inherited
// descriptors, the plan's working directory, then execv. A close-on-exec pipe carries the
// errno of a failed chdir or exec back, so the caller learns of it and still never waits for
// the program itself.
//
// posix_spawn (with POSIX_SPAWN_SETSID) would cover the session, the streams and the
// descriptors, but not the second fork: the program would be our child, left as a zombie
// when it ends unless a thread of ours waited for it, and reaped by any waitpid(-1) of the
// program. SpawnTest.NamesWithBlanksAndSemicolonsReachTheProgramAsOneArgumentAndRunNothing
// checks that nothing is left for us to reap and that the program's parent is not us.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/program_lookup.h"
#include "platform/program_start.h"

namespace zuv::platform {

[[noreturn]] static void report_and_exit(int fd, int error)
{
    ssize_t ignored = ::write(fd, &error, sizeof error);
    (void)ignored;
    ::_exit(127);
}

// Runs in the forked child: only async-signal-safe calls from here on.
[[noreturn]] static void run_child(int report_fd, const char* program, char* const* argv,
                                   const char* working_directory)
{
    ::setsid();
    pid_t grandchild = ::fork();
    if (grandchild < 0)
        report_and_exit(report_fd, errno);
    if (grandchild > 0)
        ::_exit(0);

    int null_fd = ::open("/dev/null", O_RDWR);
    if (null_fd < 0)
        report_and_exit(report_fd, errno);
    for (int fd = 0; fd < 3; ++fd) {
        if (null_fd != fd && ::dup2(null_fd, fd) < 0)
            report_and_exit(report_fd, errno);
    }
    if (null_fd > 2 && null_fd != report_fd)
        ::close(null_fd);
    if (report_fd > 3)
        ::close_range(3, report_fd - 1, 0);
    ::close_range(report_fd + 1, UINT_MAX, 0);

    if (::chdir(working_directory) != 0)
        report_and_exit(report_fd, errno);
    ::execv(program, argv);
    report_and_exit(report_fd, errno);
}

Status spawn_detached(const LaunchPlan& plan)
{
    if (!is_executable_file(plan.program))
        return Status::failure(kFileNotFound);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(plan.program.c_str()));
    for (const std::string& argument : plan.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return Status::failure(dos_error_from_errno(errno));

    pid_t child = ::fork();
    if (child < 0) {
        int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return Status::failure(dos_error_from_errno(error));
    }
    if (child == 0) {
        ::close(report[0]);
        run_child(report[1], plan.program.c_str(), argv.data(), plan.working_directory.c_str());
    }

    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int child_error = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &child_error, sizeof child_error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof child_error))
        return Status::failure(dos_error_from_errno(child_error));
    return Status();
}

}  // namespace zuv::platform
