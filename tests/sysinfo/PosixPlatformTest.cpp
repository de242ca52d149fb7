#include "sysinfo/SystemInfoLauncher.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <new>
#include <sstream>
#include <thread>

// What the launcher asks of the system as it starts a program, seen through the link (the test
// is linked with --wrap for each call below): every pipe as it is made, and the calls that are
// not async-signal-safe, which a forked copy of a process with other threads must not make.
namespace watched {

struct Counts {
    std::atomic<int> pipesLeftOpenOnExec;
    std::atomic<int> unsafeCallsInACopy;
};

// Shared with every copy of this process, so what a copy does is counted here.
Counts &counts()
{
    static Counts *shared = [] {
        void *memory = ::mmap(nullptr, sizeof(Counts), PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            std::abort();
        return new (memory) Counts{};
    }();
    return *shared;
}

const pid_t testProcess = ::getpid();

// A program another thread starts while the pipe is open would hold it, unless it is closed on
// exec from the moment it is made.
void made(int result, const int fds[2])
{
    for (int i = 0; result == 0 && i < 2; ++i) {
        if (!(::fcntl(fds[i], F_GETFD) & FD_CLOEXEC))
            ++counts().pipesLeftOpenOnExec;
    }
}

void unsafeCall()
{
    if (::getpid() != testProcess)
        ++counts().unsafeCallsInACopy;
}

} // namespace watched

// NOLINTBEGIN(bugprone-reserved-identifier): the names the linker's --wrap looks for
extern "C" {
int __real_pipe(int fds[2]);
int __real_pipe2(int fds[2], int flags);
pid_t __real_fork();
int __real_posix_spawn(pid_t *pid, const char *file, const posix_spawn_file_actions_t *actions,
                       const posix_spawnattr_t *attributes, char *const argv[], char *const envp[]);
int __real_posix_spawnp(pid_t *pid, const char *file, const posix_spawn_file_actions_t *actions,
                        const posix_spawnattr_t *attributes, char *const argv[],
                        char *const envp[]);

int __wrap_pipe(int fds[2])
{
    const int result = __real_pipe(fds);
    watched::made(result, fds);
    return result;
}
int __wrap_pipe2(int fds[2], int flags)
{
    const int result = __real_pipe2(fds, flags);
    watched::made(result, fds);
    return result;
}
pid_t __wrap_fork()
{
    watched::unsafeCall();
    return __real_fork();
}
int __wrap_posix_spawn(pid_t *pid, const char *file, const posix_spawn_file_actions_t *actions,
                       const posix_spawnattr_t *attributes, char *const argv[], char *const envp[])
{
    watched::unsafeCall();
    return __real_posix_spawn(pid, file, actions, attributes, argv, envp);
}
int __wrap_posix_spawnp(pid_t *pid, const char *file, const posix_spawn_file_actions_t *actions,
                        const posix_spawnattr_t *attributes, char *const argv[], char *const envp[])
{
    watched::unsafeCall();
    return __real_posix_spawnp(pid, file, actions, attributes, argv, envp);
}
}
// NOLINTEND(bugprone-reserved-identifier)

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
        // A process between two programs (a shell's child on its way to the next one) can show
        // no command line for a moment: gone only when two looks apart agree.
        const auto gone = [&] {
            if (running())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            return !running();
        };
        for (int i = 0; i < 400; ++i) {
            if (gone())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }
    // A started program runs on its own: whether it left its mark, waited for as long as a busy
    // machine may take, and every tool has ended after it.
    bool waitForMark(const std::string &name) const
    {
        for (int i = 0; i < 1000 && !fs::exists(mark(name)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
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

// The program has other threads (the toolkit's among them): a forked copy of it holds their
// locks for good, and any program one of them starts inherits what is not closed on exec.
TEST_F(ToolsOnPath, StartIsSafeInAProcessWithOtherThreads)
{
    const fs::path tool = addTool("probe");
    const fs::path broken = addProgram(dir / "bin" / "broken", "broken", true, "no interpreter");
    watched::counts().pipesLeftOpenOnExec = 0;
    watched::counts().unsafeCallsInACopy = 0;
    std::promise<void> done;
    std::thread other([ended = done.get_future()] { ended.wait(); });
    auto platform = makePlatformServices();
    platform->start({tool.string(), {"x"}});
    EXPECT_THROW(platform->start({broken.string(), {}}), LaunchError);
    done.set_value();
    other.join();
    EXPECT_TRUE(waitForMark("probe"));
    EXPECT_EQ(markText("probe"), "x\n");
    EXPECT_EQ(watched::counts().pipesLeftOpenOnExec, 0)
        << "a pipe that a program started meanwhile would hold open";
    EXPECT_EQ(watched::counts().unsafeCallsInACopy, 0)
        << "a call that is not async-signal-safe in a forked copy";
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
