#include "ui/qt/QtApplication.h"

int main(int argc, char *argv[])
{
    trivell::ui::QtApplication program(argc, argv);
    return program.exec();
}
