// The program under test as a child process: started in a working directory
// with a few environment changes, its error output kept in a file.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace e2e {

struct TLaunch {
    std::string Path;             // the executable
    std::vector<std::string> Arguments;
    std::string WorkingDirectory; // where it runs, as the run command has it
    // Changes to the test's own environment: variables given a value, variables removed.
    std::vector<std::pair<std::string, std::string>> Set;
    std::vector<std::string> Remove;
};

class TProgram {
public:
    explicit TProgram(TLaunch launch);
    ~TProgram(); // ends the program when it still runs
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // Whether the process still runs; notes its end when it has ended.
    bool Running();
    // "exited with status 1", "was ended by signal 6 (Aborted)", or "is running".
    std::string EndDescription();
    // Everything the program wrote to its error output, and to its standard output, so far.
    std::string ErrorOutput() const;
    std::string Output() const;
    // Ends the program: a polite request first, then for certain.
    void Stop();
    // Sends it a signal.
    void Signal(int number);

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
    std::string errorFile_, outputFile_;
};

} // namespace e2e
