#pragma once

#include <QString>

// Screens built in code by one subsystem and opened by another, which cannot depend on it: the owner
// registers each under these names in the storyboard registry at start-up.
namespace SharedScenes {
inline const QString kCodeStoryboard = QStringLiteral("Code");
inline const QString kMsgCenterScene = QStringLiteral("MsgCenterViewController");
} // namespace SharedScenes
