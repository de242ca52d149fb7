// The table of what a user does and then sees (tests/ui/walk/Scenarios.cpp), on the Qt face.
#include "QtDriver.h"
#include "walk/Scenarios.h"

using namespace trivell;
using namespace trivell::qt::testing;

class ScenariosTest : public QObject {
    Q_OBJECT

private slots:
    void scenario_data()
    {
        QTest::addColumn<int>("index");
        const std::vector<walk::Scenario> all = walk::scenarios();
        for (std::size_t i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].what.c_str()) << int(i);
    }

    void scenario()
    {
        QFETCH(int, index);
        QtDriver driver;
        const std::string differs = walk::play(driver, walk::scenarios()[std::size_t(index)]);
        QVERIFY2(differs.empty(), differs.c_str());
    }
};

QTEST_MAIN(ScenariosTest)
#include "ScenariosTest.moc"
