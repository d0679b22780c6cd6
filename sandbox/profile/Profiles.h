#pragma once

#include "sandbox/data/User.h"
#include "sandbox/profile/SandboxProfile.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The users' profiles, one row per user in the table "profiles" (made on first use), with the
// nickname of the user's account. A user without a row gets one: a seeded user with plausible
// figures drawn from the id (a member level by growth, points, balances), any other at zero; both
// with a promotion ID.
class Profiles
{
public:
    explicit Profiles(QSqlDatabase db);

    // The fields "act=api&ctrl=updateUser" may change.
    static const QStringList& editableFields();
    // The member level of a growth value.
    static QString levelOf(qint64 growth);

    // Nothing when the store cannot be read or written.
    std::optional<SandboxProfile> forUser(const User& user, qint64 now);
    // Stores the editable fields among these; false when the store could not be written.
    bool update(const User& user, const QMap<QString, QString>& fields, qint64 now);
    // A login with a Taobao account links it: its nick becomes the profile's "three_nickname".
    bool linkTaobao(const User& user, const QString& nick, qint64 now);

private:
    bool ensureTable();
    std::optional<SandboxProfile> read(qint64 userId) const;
    bool insertDefaults(const User& user, qint64 now);
    bool updateNickname(const User& user, const QMap<QString, QString>& fields);
    bool updateProfile(const User& user, const QMap<QString, QString>& fields);

    QSqlDatabase db_;
};
