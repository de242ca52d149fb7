#include "sysinfo/SystemInfoLauncher.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace trivell::sysinfo {
namespace {

namespace fs = std::filesystem;

// A scratch folder that stands as the whole PATH while the test runs.
class ToolsOnPath : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("trivell-path-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "bin");
        if (const char *path = std::getenv("PATH"))
            savedPath = path;
        ::setenv("PATH", (dir / "bin").c_str(), 1);
    }
    void TearDown() override
    {
        ::setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(dir);
    }

    // A tool that writes its arguments into a mark file named after itself.
    fs::path addTool(const std::string &name, bool executable = true)
    {
        const fs::path tool = dir / "bin" / name;
        std::ofstream(tool) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << mark(name).string()
                            << ".part' && /bin/mv '" << mark(name).string() << ".part' '"
                            << mark(name).string() << "'\n";
        fs::permissions(tool, executable ? fs::perms::owner_all : fs::perms::owner_read);
        return tool;
    }
    fs::path mark(const std::string &name) const { return dir / ("ran-" + name); }

    // The tool runs on its own; give it a moment to leave its mark.
    bool waitForMark(const std::string &name) const
    {
        for (int i = 0; i < 200 && !fs::exists(mark(name)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return fs::exists(mark(name));
    }
    std::string markText(const std::string &name) const
    {
        std::ifstream in(mark(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<std::string> launch()
    {
        auto platform = makePlatformServices();
        std::vector<std::string> shown;
        SystemInfoLauncher(*platform, [&](const std::string &t) {
            shown.push_back(t);
        }).StartSysInfo();
        return shown;
    }

    fs::path dir;
    std::string savedPath;
};

TEST_F(ToolsOnPath, StartsTheBestToolFoundAndLeavesNoChild)
{
    addTool("gnome-system-monitor");
    addTool("hardinfo");
    EXPECT_TRUE(launch().empty());
    EXPECT_TRUE(waitForMark("hardinfo"));
    EXPECT_FALSE(fs::exists(mark("gnome-system-monitor")));
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "the tool must not be our child";
}

TEST_F(ToolsOnPath, NoUsableToolGivesTheMessage)
{
    addTool("hardinfo2", false);
    fs::create_directories(dir / "bin" / "kinfocenter");
    EXPECT_EQ(launch(), std::vector<std::string>{std::string(unavailableMessage)});
}

TEST_F(ToolsOnPath, StartPassesQuotedWordsWithoutAShell)
{
    const fs::path tool = addTool("probe");
    makePlatformServices()->startProgram("'" + tool.string() + "' \"two words\" '$HOME' ';'");
    ASSERT_TRUE(waitForMark("probe"));
    EXPECT_EQ(markText("probe"), "two words\n$HOME\n;\n");
}

TEST_F(ToolsOnPath, StartRefusesWhatCannotRun)
{
    auto platform = makePlatformServices();
    const fs::path plain = addTool("plain", false);
    for (const std::string &command : {std::string(), std::string("  "), (dir / "missing").string(),
                                       plain.string(), dir.string()}) {
        EXPECT_THROW(platform->startProgram(command), LaunchError) << command;
    }
}

TEST_F(ToolsOnPath, FileExistsMeansAFileOfExactlyThatName)
{
    auto platform = makePlatformServices();
    const fs::path tool = addTool("MSINFO32.EXE");
    EXPECT_TRUE(platform->fileExists(tool.string()));
    EXPECT_FALSE(platform->fileExists((dir / "bin").string()));
    EXPECT_FALSE(platform->fileExists((dir / "bin" / "MSINFO*.EXE").string()));
    EXPECT_FALSE(platform->fileExists(""));
}

} // namespace
} // namespace trivell::sysinfo
