/*
 * Checks that a Reachability monitor reports Unknown until startMonitoring and then the status its
 * probe gives. Without a probe, it settles on localStatus.
 */
#include "platform/net/Reachability.h"

#include <gtest/gtest.h>

TEST(Reachability, StatusIsUnknownUntilMonitoringStarts)
{
    // setProbe is static, so the probe also reaches sharedMonitor. Clearing it at the end lets the
    // next test fall back to the local decision.
    Reachability::setProbe([](const QString&) { return Reachability::Status::ReachableViaWWAN; });
    Reachability monitor(QStringLiteral("www.example.com"));
    EXPECT_EQ(monitor.currentStatus(), Reachability::Status::Unknown);
    EXPECT_FALSE(monitor.isReachable());
    monitor.startMonitoring();
    EXPECT_EQ(monitor.currentStatus(), Reachability::Status::ReachableViaWWAN);
    EXPECT_TRUE(monitor.isReachable());
    EXPECT_TRUE(Reachability::sharedMonitor().isReachable());
    Reachability::setProbe({});
}

TEST(Reachability, TheLocalDecisionIsAlwaysDefinite)
{
    const Reachability::Status status = Reachability::localStatus();
    EXPECT_NE(status, Reachability::Status::Unknown);
    Reachability monitor(QStringLiteral("www.example.com"));
    monitor.startMonitoring();
    EXPECT_EQ(monitor.currentStatus(), status);
}
