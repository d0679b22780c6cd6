#pragma once

#include "sandbox/core/WrittenRows.h"
#include "sandbox/data/Accounts.h"
#include "sandbox/data/SandboxDatabase.h"
#include "sandbox/data/WebSessions.h"
#include "sandbox/images/ImageLibrary.h"
#include "sandbox/orders/OrderStages.h"

#include <QString>
#include <memory>

// The state that handlers answer from: the database with its accounts and web sessions, the
// pictures, and the sandbox's own address for the links it hands out.
class SandboxContext
{
public:
    explicit SandboxContext(QString dataDir) : dataDir_(std::move(dataDir)) {}

    // Creates the data folder and opens (or creates) its database with the demo user.
    bool open(QString* error);

    const QString& dataDir() const { return dataDir_; }
    SandboxDatabase& database() { return database_; }
    Accounts& accounts() { return *accounts_; }
    WebSessions& webSessions() { return *webSessions_; }
    ImageLibrary& images() { return images_; }
    // The goods lists' rows, kept for the second they were written in.
    WrittenRows& rows() { return rows_; }

    // The links in kept rows point to the old address: they go.
    void setOrigin(const QString& origin)
    {
        origin_ = origin;
        rows_.clear();
    }
    // "http://127.0.0.1:N"
    const QString& origin() const { return origin_; }
    // "http://127.0.0.1:N/?", followed by request strings.
    QString baseAddress() const { return origin_ + QStringLiteral("/?"); }
    QString imageUrl(const QString& name) const { return origin_ + ImageLibrary::pathOf(name); }
    // The length of a flash-sale slot.
    void setFlashSlotSeconds(qint64 seconds) { flashSlotSeconds_ = seconds; }
    qint64 flashSlotSeconds() const { return flashSlotSeconds_; }
    // The app's version that the store look-up offers.
    void setStoreVersion(const QString& version) { storeVersion_ = version; }
    const QString& storeVersion() const { return storeVersion_; }
    // The data folder of the app that the simulator's notifications go to; empty: none.
    void setNotifiedAppDir(const QString& dir) { notifiedAppDir_ = dir; }
    const QString& notifiedAppDir() const { return notifiedAppDir_; }
    // How long an order stays in each stage before it moves on.
    void setOrderStageSeconds(qint64 seconds) { orderStageSeconds_ = seconds; }
    qint64 orderStageSeconds() const { return orderStageSeconds_; }

private:
    QString dataDir_;
    QString origin_;
    QString storeVersion_;
    QString notifiedAppDir_;
    qint64 orderStageSeconds_ = OrderStages::kDefaultStageSeconds;
    SandboxDatabase database_;
    std::unique_ptr<Accounts> accounts_;
    std::unique_ptr<WebSessions> webSessions_;
    ImageLibrary images_;
    WrittenRows rows_;
    qint64 flashSlotSeconds_ = 2 * 3600;
};
