// The end-to-end tests' entry: the program and its resources directory come as
// arguments, so that any build of the program can be checked.
#include "onscreen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The program starts in its resources directory: paths are made absolute here.
        if (arg.starts_with("--program=")) e2e::ProgramPath = std::filesystem::absolute(arg.substr(10));
        else if (arg.starts_with("--resources=")) e2e::ResourcesDirectory = std::filesystem::absolute(arg.substr(12));
        else if (arg.starts_with("--screenshot=")) e2e::ScreenshotPath = std::filesystem::absolute(arg.substr(13));
        else if (arg.starts_with("--lang=")) e2e::Language = arg.substr(7);
        else {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    if (e2e::ProgramPath.empty() || e2e::ResourcesDirectory.empty()) {
        std::fprintf(stderr, "usage: %s --program=PATH --resources=DIRECTORY [--screenshot=FILE.png] [--lang=de|en] [gtest options]\n", argv[0]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
