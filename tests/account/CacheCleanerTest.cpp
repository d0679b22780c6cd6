#include "account/CacheCleaner.h"

#include "platform/ui/WebEngineModule.h"
#include "support/AppTest.h"

#include <QObject>

// Owners that report done only when the test says so.
class CacheCleanerTest : public AppTest
{
protected:
    CacheCleaner::Owner heldOwner(int index)
    {
        return [this, index](std::function<void()> done) { held[index] = std::move(done); };
    }

    void clear(qint64 delayMs)
    {
        CacheCleaner::clear({heldOwner(0), heldOwner(1)}, delayMs, &context, [this] { ++finished; });
    }

    QObject context;
    std::function<void()> held[2];
    int finished = 0;
};

TEST_F(CacheCleanerTest, FinishesOnlyOnceEveryOwnerIsDoneAndTheDelayHasPassed)
{
    struct Case
    {
        const char* name;
        // The steps in order: 0 and 1 are the owners reporting, -1 the delay passing.
        QList<int> steps;
    };
    for (const Case& c : {Case{"owners first", {0, 1, -1}}, Case{"delay first", {-1, 1, 0}},
                          Case{"delay between", {1, -1, 0}}}) {
        SCOPED_TRACE(c.name);
        finished = 0;
        clear(3000);
        for (qsizetype step = 0; step < c.steps.size(); ++step) {
            EXPECT_EQ(finished, 0) << "before step " << step;
            if (c.steps.at(step) < 0)
                advance(3000);
            else
                held[c.steps.at(step)]();
        }
        EXPECT_EQ(finished, 1);
        advance(5000);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(CacheCleanerTest, AScreenGoneMeanwhileHearsNothing)
{
    auto screen = std::make_unique<QObject>();
    bool told = false;
    CacheCleaner::clear({heldOwner(0)}, 1000, screen.get(), [&] { told = true; });
    screen.reset();
    held[0]();
    advance(1000);
    EXPECT_FALSE(told);
}

TEST_F(CacheCleanerTest, TheWebPagesCacheIsClearedWithoutStartingAnEngineThatNeverRan)
{
    const bool engineRan = WebEngineModule::loadedBackend() != nullptr;
    bool done = false;
    WebEngineModule::clearCaches([&] { done = true; });
    EXPECT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(WebEngineModule::loadedBackend() != nullptr, engineRan);
}
