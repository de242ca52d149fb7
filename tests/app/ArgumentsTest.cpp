// The program takes no command-line arguments: Qt's own options, given to the program, change
// nothing. Runs the program's own entry, then looks at its start page.
#include "ui/qt/QtApplication.h"

#include <QStyle>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>
#include <vector>

// Ends with 0 when each check holds, 1 when one fails, and 2 when the style sheet cannot be made,
// as the check on it would then prove nothing.
int main()
{
    // The object removes its file when destroyed, so it is declared before the program and
    // outlives it: the sheet is there to be read for the whole run.
    QTemporaryFile styleSheet;
    if (!styleSheet.open())
        return 2;
    styleSheet.write("QWidget { background: red; }");
    styleSheet.flush();
    const std::string sheet = styleSheet.fileName().toStdString();

    // argv points into these strings, so the vector must neither grow nor lose a word once argv is
    // filled.
    std::vector<std::string> words = {"trivell",  "-qwindowtitle", "HELLO",
                                      "-reverse", "-stylesheet",   sheet,
                                      "-style",   "windows",       "--help"};
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    // C and C++ promise a null pointer at argv[argc]; the count given below is that of the words
    // and leaves it out.
    argv.push_back(nullptr);

    trivell::qt::QtApplication program(int(words.size()), argv.data());
    int failures = 0;
    auto expect = [&](bool holds, const char *what) {
        std::printf("%s: %s\n", holds ? "ok" : "FAILED", what);
        failures += !holds;
    };
    // Runs from the event loop once exec() has started, and its quit() is what makes exec()
    // return.
    QTimer::singleShot(0, [&] {
        QWidget *start = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == "Startpage")
                start = top;
        expect(start && start->windowTitle() == "Startpage", "the start page keeps its caption");
        expect(QGuiApplication::layoutDirection() == Qt::LeftToRight, "left to right");
        expect(qApp->styleSheet().isEmpty(), "no style sheet was read");
        expect(QApplication::arguments() == QStringList{"trivell"},
               "Qt saw the program's name only");
        expect(QApplication::style()->name().compare("windows", Qt::CaseInsensitive) != 0,
               "the style was not chosen by an argument");
        QApplication::quit();
    });
    program.exec();
    // The 5 is the number of expect() calls above and must change with them.
    std::printf("%d passed, %d failed\n", 5 - failures, failures);
    return failures == 0 ? 0 : 1;
}
