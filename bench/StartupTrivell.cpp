// From exec to the first painted start page: the program as it starts, through its own entry.
#include "BenchSupport.h"

#include "ui/qt/QtApplication.h"

int main(int argc, char *argv[])
{
    trivell::qt::QtApplication program(argc, argv);
    trivell::bench::reportWhenFirstPainted();
    return program.exec();
}
