#pragma once

#include "sandbox/data/User.h"
#include "sandbox/messages/SandboxMessage.h"

#include <QList>
#include <QSqlDatabase>
#include <optional>

// The service's messages, in the table "messages" (made on first use): the notices to every user
// (type 2), written once when the table is made, and each user's own messages (type 1): a welcome
// written on the user's first look, and one per order the user has recorded, made from the order
// record itself.
class UserMessages
{
public:
    static constexpr int kOwnType = 1;
    static constexpr int kNoticeType = 2;

    explicit UserMessages(QSqlDatabase db) : db_(std::move(db)) {}

    // The user's messages of the kind, the newest first; nothing when the store cannot be read.
    std::optional<QList<SandboxMessage>> list(const User& user, int type, qint64 now);

private:
    bool ensureTable(qint64 now);
    bool ensureWelcome(const User& user);
    std::optional<QList<SandboxMessage>> stored(const User& user, int type) const;
    std::optional<QList<SandboxMessage>> orderMessages(const User& user) const;

    QSqlDatabase db_;
};
