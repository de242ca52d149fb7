// Holds the running-copy mutex as another session's copy or another account's would, for the
// installers' tests, until its standard input ends; says "held" once it does.
//   hold-foreign-marker NAME other-session|unopenable
#include "ForeignMarker.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char *argv[])
{
    using trivell::app::testing::Foreign;
    if (argc != 3)
        return 2;
    const std::string name(argv[1]);
    const Foreign foreign =
        std::strcmp(argv[2], "unopenable") == 0 ? Foreign::Unopenable : Foreign::OtherSession;
    HANDLE held =
        trivell::app::testing::holdForeignMarker(std::wstring(name.begin(), name.end()), foreign);
    if (!held)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    ::CloseHandle(held);
    return 0;
}
