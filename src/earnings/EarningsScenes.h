#pragma once

#include <QString>

// The order pagers, scenes of the storyboard "OrderStoryboard" beside the container "OrderBaseVC".
namespace EarningsScenes {
inline const QString kTBOrderScene = QStringLiteral("TBOrderVC");
inline const QString kShopOrderScene = QStringLiteral("ShopOrderVC");
} // namespace EarningsScenes

// Registers the earnings screens that other subsystems open with the Storyboard registry; start-up
// calls it once.
void registerEarningsScenes();
