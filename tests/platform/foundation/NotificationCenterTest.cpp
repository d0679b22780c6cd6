/*
 * Exercises the process-wide default notification center: observers register a handler per name, a
 * post reaches only the handlers for that name along with its userInfo map, and a removed,
 * destroyed or mid-delivery-removed observer hears nothing. Because every test shares the one
 * default center, each removes its observers or lets them die before returning, so later tests
 * start with clean counts.
 */
#include "platform/foundation/NotificationCenter.h"

#include "support/AppTest.h"

#include <memory>

class NotificationCenterTest : public AppTest
{
};

TEST_F(NotificationCenterTest, DeliversByNameWithUserInfo)
{
    QObject observer;
    QVariantMap received;
    int otherCalls = 0;
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(&observer, QStringLiteral("SiftNoti"),
                       [&](const Notification& n) { received = n.userInfo; });
    // A second name on the same observer shows that delivery is keyed by name and not by observer.
    center.addObserver(&observer, QStringLiteral("tongzhi"), [&](const Notification&) { ++otherCalls; });
    center.postNotificationName(QStringLiteral("SiftNoti"),
                                {{QStringLiteral("keyword"), QStringLiteral("鞋")}});
    EXPECT_EQ(received.value(QStringLiteral("keyword")).toString(), QStringLiteral("鞋"));
    EXPECT_EQ(otherCalls, 0);
    center.removeObserver(&observer);
}

TEST_F(NotificationCenterTest, DestroyedOrRemovedObserversHearNothing)
{
    auto& center = NotificationCenter::defaultCenter();
    int calls = 0;
    auto gone = std::make_unique<QObject>();
    center.addObserver(gone.get(), QStringLiteral("PushProfile"), [&](const Notification&) { ++calls; });
    // The observer is destroyed without calling removeObserver, yet its entry must still be
    // dropped, as the observerCount check at the end confirms.
    gone.reset();
    QObject removed;
    center.addObserver(&removed, QStringLiteral("PushProfile"), [&](const Notification&) { ++calls; });
    center.removeObserver(&removed, QStringLiteral("PushProfile"));
    center.postNotificationName(QStringLiteral("PushProfile"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(center.observerCount(QStringLiteral("PushProfile")), 0);
}

TEST_F(NotificationCenterTest, HandlerMayRemoveAnotherObserverDuringDelivery)
{
    auto& center = NotificationCenter::defaultCenter();
    QObject first;
    auto second = std::make_unique<QObject>();
    int secondCalls = 0;
    // The first handler destroys the second observer before its turn comes, and the test expects
    // the second handler to be skipped rather than run on a dead object.
    center.addObserver(&first, QStringLiteral("EditProfile"), [&](const Notification&) { second.reset(); });
    center.addObserver(second.get(), QStringLiteral("EditProfile"),
                       [&](const Notification&) { ++secondCalls; });
    center.postNotificationName(QStringLiteral("EditProfile"));
    EXPECT_EQ(secondCalls, 0);
    center.removeObserver(&first);
}
