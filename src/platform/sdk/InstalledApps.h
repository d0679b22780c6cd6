#pragma once

#include <QUrl>

// Whether the phone has WeChat's and QQ's apps. Here their sign-in pages stand in for them, so both
// count as installed unless the settings "weChatInstalled" or "qqInstalled" say "0"; without them
// the app falls back to the share SDK's own sign-in.
namespace InstalledApps {

bool weChat();
bool qq();
// The system's answer for an address of another app: "mqq://" opens when QQ is there.
bool canOpenURL(const QUrl& url);

} // namespace InstalledApps
