// The random walk on the Qt face (QtDriver): after every step the windows must mirror their
// attempts, be visible, number one of each, and hold the keyboard. Replay one walk with
// TRIVELL_WALK_SEED=<seed> (and TRIVELL_WALK_STEPS=<n>).
#include "QtDriver.h"

using namespace trivell;
using namespace trivell::qt::testing;

namespace {

constexpr int defaultSteps = 1200;
const std::vector<unsigned> defaultSeeds = {1, 2, 3, 4};

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void walk_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : walk::walkSeeds(defaultSeeds))
            QTest::addRow("seed %u", seed) << seed;
    }

    void walk()
    {
        QFETCH(unsigned, seed);
        QtDriver driver;
        walk::Walk walk(seed, driver);
        if (const std::string fault = walk.run(walk::walkSteps(defaultSteps)); !fault.empty())
            QFAIL(walk.report(fault).c_str());
    }
};

QTEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
