/*
 * Test screen that logs each ViewController life-cycle callback as "name:event" into a journal
 * that several screens can share, so a test can check the order of calls across them. onEvent lets
 * a test act from inside a callback. newJournal makes an empty shared list, and recording builds a
 * screen that writes to it.
 */
#pragma once

#include "platform/ui/ViewController.h"

#include <QStringList>
#include <functional>
#include <memory>

using Journal = std::shared_ptr<QStringList>;

// A screen that writes "name:event" into a journal for each life-cycle call, and may act on one.
class RecordingController : public ViewController
{
public:
    RecordingController(QString name, Journal journal) : name_(std::move(name)), journal_(std::move(journal))
    {
    }

    QString name() const { return name_; }
    // Empty by default, and record skips it then, so setting it is optional.
    std::function<void(const QString& event)> onEvent;

protected:
    void viewDidLoad() override { record(QStringLiteral("didLoad")); }
    void viewWillAppear(bool) override { record(QStringLiteral("willAppear")); }
    void viewDidAppear(bool) override { record(QStringLiteral("didAppear")); }
    void viewWillDisappear(bool) override { record(QStringLiteral("willDisappear")); }
    void viewDidDisappear(bool) override { record(QStringLiteral("didDisappear")); }

private:
    void record(const QString& event)
    {
        // The entry is appended before onEvent runs, so if the hook sets off further life-cycle
        // calls, their entries land after this one.
        journal_->append(name_ + QLatin1Char(':') + event);
        if (onEvent)
            onEvent(event);
    }

    QString name_;
    Journal journal_;
};

inline Journal newJournal()
{
    return std::make_shared<QStringList>();
}

inline std::unique_ptr<RecordingController> recording(const QString& name, const Journal& journal)
{
    return std::make_unique<RecordingController>(name, journal);
}
