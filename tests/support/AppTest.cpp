/*
 * Gives each test its own temporary data folder for app directories and user defaults, an empty
 * shared configuration, a globally installed manual clock and a log sink that appends each line to
 * log_. TearDown drains queued events before removing the sink and the clock, and advance runs
 * queued events on both sides of each clock step.
 */
#include "support/AppTest.h"

#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"

#include <QCoreApplication>
#include <QTest>

void AppTest::SetUp()
{
    // Stops the test before the app directories are pointed at a folder that could not be made.
    ASSERT_TRUE(dir_.isValid());
    AppDirectories::setDataDirectory(dir_.path());
    UserDefaults::setStandardDirectory(dir_.path());
    Configuration::shared().clear();
    auto clock = std::make_unique<ManualClock>();
    // The unique_ptr is handed to Clock::install; clock_ keeps a raw pointer, cleared in TearDown
    // after the clock is uninstalled.
    clock_ = clock.get();
    Clock::install(std::move(clock));
    Log::setSink([this](const QString& line) { log_.append(line); });
}

void AppTest::TearDown()
{
    // Queued work still runs while the sink is set, so its log lines land in log_.
    processEvents();
    Log::setSink({});
    Clock::install(nullptr);
    clock_ = nullptr;
}

void AppTest::advance(qint64 ms)
{
    // Work already queued runs at the old time; the second pass runs what the step made due.
    processEvents();
    clock_->advance(ms);
    processEvents();
}

bool AppTest::logContains(const QString& text) const
{
    return std::any_of(log_.cbegin(), log_.cend(), [&](const QString& line) { return line.contains(text); });
}

bool AppTest::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void AppTest::processEvents()
{
    // Objects given to deleteLater are destroyed here, which processEvents alone does not do at
    // this level.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
