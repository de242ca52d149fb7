// Keeps Wine's services up while the start-ups are timed, so that each program starts as beside
// any other running Wine program; the bench ends it with the Wine server.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

int main()
{
    ::Sleep(INFINITE);
    return 0;
}
