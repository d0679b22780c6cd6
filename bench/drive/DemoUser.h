#pragma once

#include <QString>

// The sandbox's demo user, logged in on every new data folder of it.
namespace DemoUser {

inline const QString kToken = QStringLiteral("3f2a9c7b51e84d06a1c5b9e7d2f04a68");

// Stores the user's login token in the app's data folder, as a login would.
void logIn(const QString& appDataDir);

} // namespace DemoUser
