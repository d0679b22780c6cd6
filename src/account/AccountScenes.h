#pragma once

#include <QString>

// The account's storyboard scenes, by the names callers instantiate them with.
namespace AccountScenes {
inline const QString kMineStoryboard = QStringLiteral("Mine");
inline const QString kMineScene = QStringLiteral("MineVC");
} // namespace AccountScenes

// Registers the scenes with the Storyboard registry, and the routes by which the kit reaches the
// account (the web login, the profile an invitation share loads); start-up calls it once.
void registerAccountScenes();
