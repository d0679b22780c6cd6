#pragma once

#include "platform/foundation/ManualClock.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// The base of every test that touches app state: a data folder of its own (user defaults,
// documents, caches), a manual clock, a fresh configuration and the log captured.
class AppTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    ManualClock& clock() { return *clock_; }
    // Advances the manual clock and lets queued events run.
    void advance(qint64 ms);
    QString dataDir() const { return dir_.path(); }
    const QStringList& logLines() const { return log_; }
    bool logContains(const QString& text) const;

    // Spins the event loop (real time) until the condition holds or the time runs out.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);
    static void processEvents();

private:
    QTemporaryDir dir_;
    ManualClock* clock_ = nullptr;
    QStringList log_;
};
