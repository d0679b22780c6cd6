#pragma once

#include <QFileDevice>

// Rights of what only the sandbox's user may read: the database and the bodies and answers kept on
// disk carry tokens and password digests.
inline constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions kOwnerOnlyFolder = kOwnerOnlyFile | QFileDevice::ExeOwner;
