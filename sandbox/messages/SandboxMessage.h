#pragma once

#include <QString>

// A message as the service lists it: its kind is 1 for a user's own message, 2 for a notice to all.
struct SandboxMessage
{
    QString id;
    int type = 0;
    QString title;
    QString msg;
    // Seconds since 1970.
    qint64 sentAt = 0;
};
