#pragma once

#include <QString>
#include <QStringList>

struct LaunchOptions;

// The desktop's entry for the app, which names the URL schemes that the vendors' apps return to, so
// that the desktop hands such addresses to rebate-client --open-url and, through it, to the app
// running on the same data folder.
namespace DesktopEntry {

inline constexpr auto kFileName = "rebate-client.desktop";

// WeChat's (its app id), QQ's ("tencent" and its app id), Weibo's ("wb" and its app key) and the
// trade SDK's ("tbopen" and its app key), all from the settings; a setting that makes no valid
// scheme is left out.
QStringList urlSchemes();

// The entry's text. The arguments come before --open-url in the command the desktop runs.
QString text(const QString& clientPath, const QStringList& arguments, const QStringList& schemes);

// Writes the entry into the folder and, where xdg-mime exists, makes it the schemes' handler. False
// with an error when the entry cannot be written.
bool install(const QString& applicationsDir, const QString& entryText, const QStringList& schemes,
             QString* error);

// rebate-client --install-desktop-entry: the entry for this client, with the launch's data folder
// and service address, in the user's applications folder. Prints where it went.
bool installForLaunch(const LaunchOptions& options);

} // namespace DesktopEntry
