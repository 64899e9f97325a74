/*
 * Runs a program as a child process for the tests. The constructor makes temporary files for the
 * child's standard and error output and builds the child's environment and argument list. It then
 * forks, and the child changes directory and execs. Running reaps the child without blocking and
 * keeps its status, which EndDescription, Stop and Signal all rely on. The destructor stops a
 * child still running and deletes both files.
 */
#include "program.h"

#include "wait.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace e2e {

namespace {

// Repeats write until the whole string is out, since write may take only part; on an error or a
// zero result it gives up silently.
void WriteAll(int fd, const char* p)
{
    size_t left = std::strlen(p);
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n <= 0) return;
        p += n;
        left -= static_cast<size_t>(n);
    }
}

} // namespace

TProgram::TProgram(TLaunch launch)
{
    char name[] = "/tmp/e2e-program-stderr-XXXXXX";
    const int errorFd = mkstemp(name);
    errorFile_ = name;
    char outputName[] = "/tmp/e2e-program-stdout-XXXXXX";
    const int outputFd = mkstemp(outputName);
    outputFile_ = outputName;

    // Everything the child needs is prepared before the fork.
    std::vector<std::string> environment;
    // Inherited variables named in Remove or in Set are dropped, and Set's values are appended
    // afterwards, so each set name appears once with the new value.
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        bool drop = false;
        for (const auto& r : launch.Remove) drop = drop || key == r;
        for (const auto& [k, v] : launch.Set) drop = drop || key == k;
        if (!drop) environment.push_back(entry);
    }
    for (const auto& [k, v] : launch.Set) environment.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = launch.Path;
    // The program's path doubles as its argv[0].
    std::vector<char*> argv{path.data()};
    for (std::string& a : launch.Arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The message is built before the fork, because the child only writes and exits.
    const std::string cannotStart = "cannot start " + launch.Path + " in " + launch.WorkingDirectory + ": ";

    pid_ = fork();
    // The parent closes its copies of both files, and the child's output goes on in its own
    // copies. A failed fork counts as already ended, so Running is false and EndDescription names
    // the cause.
    if (pid_ != 0) {
        if (errorFd >= 0) close(errorFd);
        if (outputFd >= 0) close(outputFd);
        if (pid_ < 0) ended_ = true;
        return;
    }
    // The child: dies with the test, writes no core file into the working directory.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) dup2(null, STDIN_FILENO);
    if (outputFd >= 0) dup2(outputFd, STDOUT_FILENO);
    if (errorFd >= 0) dup2(errorFd, STDERR_FILENO);
    // Nothing is allocated here: the child of a fork only writes and ends.
    auto fail = [&] {
        const char* reason = std::strerror(errno);
        WriteAll(STDERR_FILENO, cannotStart.c_str());
        WriteAll(STDERR_FILENO, reason);
        WriteAll(STDERR_FILENO, "\n");
        // _exit skips the parent's atexit handlers, so a failed start does not remove the shared
        // settings folder, and 127 marks a program that could not be started.
        _exit(127);
    };
    if (chdir(launch.WorkingDirectory.c_str()) != 0) fail();
    // execve returns only on failure, so the next line always reports it.
    execve(path.c_str(), argv.data(), envp.data());
    fail();
}

TProgram::~TProgram()
{
    Stop();
    if (!errorFile_.empty()) unlink(errorFile_.c_str());
    if (!outputFile_.empty()) unlink(outputFile_.c_str());
}

bool TProgram::Running()
{
    if (ended_) return false;
    // Reaps without blocking; once the end is seen, status_ keeps the end state, and later calls
    // never wait again.
    if (waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    return !ended_;
}

std::string TProgram::EndDescription()
{
    if (Running()) return "is running";
    if (pid_ < 0) return "could not be started (fork failed)";
    if (WIFEXITED(status_)) return "exited with status " + std::to_string(WEXITSTATUS(status_));
    if (WIFSIGNALED(status_))
        return "was ended by signal " + std::to_string(WTERMSIG(status_)) + " (" + strsignal(WTERMSIG(status_)) + ")";
    return "ended";
}

namespace {

std::string Contents(const std::string& path)
{
    // A file that cannot be opened yields an empty string.
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

std::string TProgram::ErrorOutput() const { return Contents(errorFile_); }
std::string TProgram::Output() const { return Contents(outputFile_); }

void TProgram::Signal(int number)
{
    if (Running()) kill(pid_, number);
}

void TProgram::Stop()
{
    if (!Running()) return;
    // SIGTERM first, then up to five seconds of polling; only after that is SIGKILL sent and the
    // end awaited with a blocking wait.
    kill(pid_, SIGTERM);
    if (!WaitFor([&] { return !Running(); }, std::chrono::seconds(5))) {
        kill(pid_, SIGKILL);
        if (waitpid(pid_, &status_, 0) == pid_) ended_ = true;
    }
}

} // namespace e2e
