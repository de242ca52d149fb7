#pragma once

#include "ui/qt/GuardedApplication.h"
#include "ui/qt/QtFace.h"
#include "ui/shell/AppShell.h"

#include <string>

namespace trivell::qt {

// The running program: Qt's application object and the shell. The program takes no arguments,
// so Qt is given the program's name alone and none of its own options (-reverse, -stylesheet,
// -qwindowtitle, ...) can change it; the environment still chooses Qt's platform.
class QtApplication {
public:
    QtApplication(int argc, char *argv[]);

    // Shows the start page and runs until the program ends; the exit status, 1 when something
    // failed.
    int exec();

private:
    std::string m_name;
    char *m_qtArguments[2];
    int m_qtArgumentCount = 1;
    GuardedApplication m_application;
    QtFace m_face;
    shell::AppShell m_shell;
};

} // namespace trivell::qt
