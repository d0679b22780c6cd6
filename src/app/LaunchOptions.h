#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks of rebate-client.
struct LaunchOptions
{
    QString baseUrl; // empty: the setting's own value (REBATE_BASE_URL or the built-in default)
    QString dataDir; // empty: the platform's standard app-data folder
    QSize device{375, 667};
    QString screenshotFile;
    double screenshotAfterSeconds = 3.0;
    // A notification payload (a JSON file) or a returning address for the running app, which is
    // started with it when none runs.
    QString pushFile;
    QString openUrl;
    // Writes the desktop entry that hands the vendors' returning addresses to the app, then quits.
    bool installDesktopEntry = false;
    // Set for --help: the text to print instead of running.
    QString helpText;

    // Parses the arguments (the first is the program); on a mistake returns nothing and sets error.
    static std::optional<LaunchOptions> parse(const QStringList& arguments, QString* error);
};
