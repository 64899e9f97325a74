/*
 * Starts a child process with all display, platform and language variables removed, waits up to a
 * minute for it to end, and returns its end description, error output and standard output.
 */
#include "headlessrun.h"

#include "wait.h"

#include <gtest/gtest.h>

#include <chrono>

namespace e2e {

TRun RunWithoutDisplay(const std::string& executable, std::vector<std::string> arguments, const std::string& directory,
                       std::vector<std::pair<std::string, std::string>> set)
{
    TLaunch launch;
    launch.Path = executable;
    launch.Arguments = std::move(arguments);
    launch.WorkingDirectory = directory;
    launch.Set = std::move(set);
    launch.Remove = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    TProgram program(launch);
    // A run still going after the minute fails the test but does not stop it: the returned status
    // then reads "is running", and the destructor of program ends the process.
    EXPECT_TRUE(WaitFor([&] { return !program.Running(); }, std::chrono::seconds(60))) << "still running";
    return {program.EndDescription(), program.ErrorOutput(), program.Output()};
}

} // namespace e2e
