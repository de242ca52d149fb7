#include "ui/qt/Program.h"

int main(int argc, char *argv[])
{
    trivell::ui::Program program(argc, argv);
    return program.exec();
}
