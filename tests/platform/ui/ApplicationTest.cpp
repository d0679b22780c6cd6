/*
 * Checks that Application reports launch and its lifecycle changes to the delegate, using a
 * delegate that logs the name of each callback. TearDown makes the shared application active again
 * before detaching the delegate, so the next test starts from the active state.
 */
#include "platform/ui/Application.h"

#include "platform/ui/ApplicationDelegate.h"
#include "support/AppTest.h"

namespace {
class RecordingDelegate : public ApplicationDelegate
{
public:
    bool didFinishLaunchingWithOptions(const QVariantMap&) override
    {
        calls << QStringLiteral("launch");
        // Returning true makes launch() report success.
        return true;
    }
    void applicationDidBecomeActive() override { calls << QStringLiteral("active"); }
    void applicationWillResignActive() override { calls << QStringLiteral("resign"); }
    void applicationDidEnterBackground() override { calls << QStringLiteral("background"); }
    void applicationWillEnterForeground() override { calls << QStringLiteral("foreground"); }
    void applicationWillTerminate() override { calls << QStringLiteral("terminate"); }

    QStringList calls;
};
} // namespace

class ApplicationTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        app().setDelegate(&delegate_);
    }
    void TearDown() override
    {
        app().becomeActive();
        app().setDelegate(nullptr);
        AppTest::TearDown();
    }
    static Application& app() { return Application::shared(); }

    RecordingDelegate delegate_;
};

TEST_F(ApplicationTest, BackgroundAndBackGoThroughThePhonesStates)
{
    app().becomeActive();
    // Discards the calls from becoming active, so only the background round trip is checked.
    delegate_.calls.clear();
    app().enterBackground();
    // Entering the background a second time adds no calls.
    app().enterBackground();
    EXPECT_EQ(app().applicationState(), Application::State::Background);
    app().becomeActive();
    // Going back and returning each take two steps, in the order a phone's states pass through.
    EXPECT_EQ(delegate_.calls, (QStringList{QStringLiteral("resign"), QStringLiteral("background"),
                                            QStringLiteral("foreground"), QStringLiteral("active")}));
}

TEST_F(ApplicationTest, LaunchAsksTheDelegate)
{
    EXPECT_TRUE(app().launch());
    EXPECT_EQ(delegate_.calls, QStringList{QStringLiteral("launch")});
}
