// The program's entry on the Qt face: Qt's application, the shell and Qt's event loop.
#include "ui/design/AppTexts.h"
#include "ui/qt/QtApplication.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    try {
        trivell::qt::QtApplication program(argc, argv);
        return program.exec();
    } catch (...) {
        // The program could not even be set up, so no window can say so.
        std::fprintf(stderr, "%s\n", trivell::design::cannotGoOnText().c_str());
        return 1;
    }
}
