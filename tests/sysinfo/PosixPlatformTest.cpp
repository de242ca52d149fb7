#include "sysinfo/SystemInfoLauncher.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace trivell::sysinfo {
namespace {

namespace fs = std::filesystem;

// A scratch folder whose folders stand as the whole PATH while the test runs.
class ToolsOnPath : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("trivell-path-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        if (const char *path = std::getenv("PATH"))
            savedPath = path;
        usePath({"bin"});
    }
    void TearDown() override
    {
        ::setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(dir);
    }

    // PATH becomes these folders of the scratch folder, created where missing.
    void usePath(const std::vector<std::string> &folders)
    {
        std::string path;
        for (const std::string &folder : folders) {
            fs::create_directories(dir / folder);
            path += (path.empty() ? "" : ":") + (dir / folder).string();
        }
        ::setenv("PATH", path.c_str(), 1);
    }

    // A program that writes its arguments into a mark file named after it.
    fs::path addProgram(const fs::path &file, const std::string &name, bool executable = true,
                        const std::string &interpreter = "#!/bin/sh")
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << interpreter << "\nprintf '%s\\n' \"$@\" > '" << mark(name).string()
                            << ".part' && /bin/mv '" << mark(name).string() << ".part' '"
                            << mark(name).string() << "'\n";
        fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read);
        return file;
    }
    fs::path addTool(const std::string &name, bool executable = true)
    {
        return addProgram(dir / "bin" / name, name, executable);
    }
    fs::path mark(const std::string &name) const { return dir / ("ran-" + name); }

    // A process's command line, or nothing once it has gone: one that ends while it is read
    // makes the read fail.
    static std::string commandLineOf(const fs::path &process)
    {
        try {
            std::ifstream in(process / "cmdline");
            return {std::istreambuf_iterator<char>(in), {}};
        } catch (const std::ios_base::failure &) {
            return {};
        }
    }
    // Whether every program started from the scratch folder has ended, within a few seconds.
    // The launcher returns once the tool it started runs (its command line names its file
    // here), so after this every mark that will be left is there, and one missing never comes.
    bool everyToolHasEnded() const
    {
        const auto running = [this] {
            std::error_code error;
            for (const fs::directory_entry &process : fs::directory_iterator("/proc", error)) {
                if (commandLineOf(process.path()).find(dir.string()) != std::string::npos)
                    return true;
            }
            return false;
        };
        for (int i = 0; i < 400 && running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return !running();
    }
    // A started program runs on its own: whether it left its mark.
    bool waitForMark(const std::string &name) const
    {
        return everyToolHasEnded() && fs::exists(mark(name));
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
        EXPECT_TRUE(everyToolHasEnded()) << "a tool the launcher started still runs";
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

// A folder name is never split into words or read as quoting.
TEST_F(ToolsOnPath, FoldersWithBlanksQuotesAndTabsStartTheToolFoundThere)
{
    for (const std::string folder : {"with blank/bin", "it's \"quoted\"", "tab\there"}) {
        SCOPED_TRACE(folder);
        fs::remove(mark("hardinfo"));
        usePath({folder});
        addProgram(dir / folder / "hardinfo", "hardinfo");
        EXPECT_TRUE(launch().empty());
        EXPECT_TRUE(waitForMark("hardinfo"));
        EXPECT_EQ(markText("hardinfo"), "\n") << "started with no arguments";
    }
}

TEST_F(ToolsOnPath, AFolderWithABlankNeverStartsADecoyNamedAfterItsFirstWord)
{
    usePath({"sp ace"});
    addProgram(dir / "sp", "decoy");
    addProgram(dir / "sp ace" / "hardinfo2", "hardinfo2");
    EXPECT_TRUE(launch().empty());
    EXPECT_TRUE(waitForMark("hardinfo2"));
    EXPECT_FALSE(fs::exists(mark("decoy")));
}

// The tools found are handed over as file names, never as text to be split again, so even a
// folder whose name has a newline holds a tool that starts.
TEST_F(ToolsOnPath, AFolderWithANewlineIsSearchedLikeAnyOther)
{
    const std::string newline = "new\nline";
    usePath({newline, "plain"});
    addProgram(dir / newline / "hardinfo", "newline");
    addProgram(dir / "plain" / "hardinfo", "plain");
    EXPECT_TRUE(launch().empty());
    EXPECT_TRUE(waitForMark("newline"));
    EXPECT_FALSE(fs::exists(mark("plain")));
}

TEST_F(ToolsOnPath, AToolPathLongerThanTheRegistryBufferStillStarts)
{
    const std::string deep = "bin/" + std::string(200, 'd') + "/" + std::string(200, 'e') + "/" +
                             std::string(200, 'f') + "/" + std::string(200, 'g') + "/" +
                             std::string(200, 'h');
    usePath({deep});
    ASSERT_GT((dir / deep / "hardinfo").string().size(), 1024u);
    addProgram(dir / deep / "hardinfo", "hardinfo");
    EXPECT_TRUE(launch().empty());
    EXPECT_TRUE(waitForMark("hardinfo"));
}

TEST_F(ToolsOnPath, AToolThatCannotStartGivesWayToTheNext)
{
    addProgram(dir / "bin" / "hardinfo2", "hardinfo2", true, "no interpreter line");
    addProgram(dir / "bin" / "hardinfo", "hardinfo", true, "#!/no/such/interpreter");
    addTool("kinfocenter");
    EXPECT_TRUE(launch().empty());
    EXPECT_TRUE(waitForMark("kinfocenter"));
    EXPECT_FALSE(fs::exists(mark("hardinfo2")));
    EXPECT_FALSE(fs::exists(mark("hardinfo")));
}

TEST_F(ToolsOnPath, NoUsableToolGivesTheMessage)
{
    addTool("hardinfo2", false);
    fs::create_directories(dir / "bin" / "kinfocenter");
    addProgram(dir / "bin" / "hardinfo", "hardinfo", true, "no interpreter line");
    EXPECT_EQ(launch(), std::vector<std::string>{std::string(unavailableMessage)});
}

TEST_F(ToolsOnPath, FoldersThatAreNotAbsoluteAreNotSearched)
{
    fs::create_directories(dir / "bin");
    addTool("hardinfo");
    const fs::path saved = fs::current_path();
    fs::current_path(dir);
    ::setenv("PATH", "bin", 1);
    EXPECT_EQ(launch(), std::vector<std::string>{std::string(unavailableMessage)});
    EXPECT_FALSE(fs::exists(mark("hardinfo")));
    fs::current_path(saved);
}

TEST_F(ToolsOnPath, StartPassesEachArgumentAsOneWordWithoutAShell)
{
    const fs::path tool = addTool("probe");
    makePlatformServices()->start({tool.string(), {"two words", "$HOME", ";", "'q'"}});
    ASSERT_TRUE(waitForMark("probe"));
    EXPECT_EQ(markText("probe"), "two words\n$HOME\n;\n'q'\n");
}

TEST_F(ToolsOnPath, StartRefusesWhatCannotRun)
{
    auto platform = makePlatformServices();
    const fs::path plain = addTool("plain", false);
    addTool("bare"); // on PATH, but start takes a file, not a name to search for
    const fs::path saved = fs::current_path();
    fs::current_path(dir);
    for (const std::string &file : {std::string(), (dir / "missing").string(), plain.string(),
                                    dir.string(), std::string("bare"), std::string("bin/bare")}) {
        EXPECT_THROW(platform->start({file, {}}), LaunchError) << file;
    }
    fs::current_path(saved);
    EXPECT_TRUE(everyToolHasEnded());
    EXPECT_FALSE(fs::exists(mark("bare")));
}

TEST_F(ToolsOnPath, FileExistsMeansAFileOfExactlyThatName)
{
    auto platform = makePlatformServices();
    const fs::path tool = addTool("MSINFO32.EXE");
    EXPECT_TRUE(platform->fileExists(tool.string()));
    EXPECT_FALSE(platform->fileExists((dir / "bin").string()));
    EXPECT_FALSE(platform->fileExists((dir / "bin" / "MSINFO*.EXE").string()));
    EXPECT_FALSE(platform->fileExists(""));
    const fs::path saved = fs::current_path();
    fs::current_path(dir);
    EXPECT_FALSE(platform->fileExists("bin/MSINFO32.EXE"))
        << "a name relative to the working folder";
    fs::current_path(saved);
}

} // namespace
} // namespace trivell::sysinfo
