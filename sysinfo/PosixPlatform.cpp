// Systems without a registry: nothing is recorded there, the tools offered are the desktop
// tools found on PATH, best first, and programs are started with posix_spawn, never through a
// shell.
#include "sysinfo/PlatformServices.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char **environ;

namespace trivell::sysinfo {
namespace {

// System information tools, best first.
constexpr std::array<const char *, 4> knownTools = {
    "hardinfo2",
    "hardinfo",
    "kinfocenter",
    "gnome-system-monitor",
};

bool isRegularFile(const std::string &name)
{
    struct stat info {};
    return name.starts_with('/') && ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The first executable file of that name in a PATH folder. Only absolute folders count, so
// what is found never depends on the working folder.
std::optional<std::string> findOnPath(const std::string &program)
{
    const char *path = std::getenv("PATH");
    if (!path)
        return std::nullopt;
    const std::string dirs = path;
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        if (dir.starts_with('/')) {
            const std::string candidate = dir + "/" + program;
            if (isRegularFile(candidate) && ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

void closeQuietly(int fd)
{
    while (::close(fd) != 0 && errno == EINTR) {
    }
}

class PosixPlatform : public PlatformServices {
public:
    std::optional<FoundValue> readValue(RegistryRoot, const std::string &,
                                        const std::string &) override
    {
        return std::nullopt;
    }

    std::vector<std::string> toolCandidates() override
    {
        std::vector<std::string> found;
        for (const char *tool : knownTools) {
            if (std::optional<std::string> file = findOnPath(tool))
                found.push_back(std::move(*file));
        }
        return found;
    }

    void start(const ProgramInvocation &program) override
    {
        if (!program.file.starts_with('/'))
            throw LaunchError("not a full file name: " + program.file);
        std::vector<std::string> words = {program.file};
        words.insert(words.end(), program.arguments.begin(), program.arguments.end());
        std::vector<char *> argv;
        for (std::string &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        // A short-lived child spawns the tool and reports the outcome through a pipe, so the
        // tool is adopted by the system and never left behind as our zombie.
        int report[2];
        if (::pipe(report) != 0)
            throw LaunchError(std::strerror(errno));
        ::fcntl(report[0], F_SETFD, FD_CLOEXEC);
        ::fcntl(report[1], F_SETFD, FD_CLOEXEC);

        const pid_t child = ::fork();
        if (child < 0) {
            const int error = errno;
            closeQuietly(report[0]);
            closeQuietly(report[1]);
            throw LaunchError(std::strerror(error));
        }
        if (child == 0) {
            pid_t tool = 0;
            const int error = ::posix_spawn(&tool, argv[0], nullptr, nullptr, argv.data(), environ);
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
            ::_exit(0);
        }

        closeQuietly(report[1]);
        int error = 0;
        ssize_t got = 0;
        do {
            got = ::read(report[0], &error, sizeof error);
        } while (got < 0 && errno == EINTR);
        closeQuietly(report[0]);
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        if (got != sizeof error)
            throw LaunchError("the program could not be started");
        if (error != 0)
            throw LaunchError(std::strerror(error));
    }

    bool fileExists(const std::string &fullName) override { return isRegularFile(fullName); }
};

} // namespace

std::unique_ptr<PlatformServices> makePlatformServices()
{
    return std::make_unique<PosixPlatform>();
}

} // namespace trivell::sysinfo
