#pragma once

#include <QString>

// Gives the share SDK the WeChat, Weibo and QQ keys with the invitation link, lets QQ fall back to a
// web view and hides the platforms whose apps are missing. The app does it at launch and the goods
// detail page again, with the link of the profile cached by then.
void registerSharePlatforms();
// The keys alone, each with that link (Weibo's as its redirect address), QQ allowed its web view.
void giveSharePlatformsLink(const QString& link);
