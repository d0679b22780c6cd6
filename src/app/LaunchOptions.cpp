/*
 * Turns the command line into LaunchOptions with QCommandLineParser: the options are declared, the
 * arguments parsed, then the device size and screenshot delay checked, so a returned value holds
 * one of the three accepted sizes and a delay of zero or more. --help returns at once with only
 * the help text filled in.
 */
#include "app/LaunchOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {
// The only screen sizes, in points, that --device accepts.
const QList<QSize> kDevices{{320, 568}, {375, 667}, {414, 736}};

std::optional<QSize> parseDevice(const QString& text)
{
    // Digits on both sides of a lower-case x and nothing else: " 414x736 " passes after trimming,
    // while "400x700" matches here but fails the list check below.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // A run of digits too large for int converts to 0, which no accepted size matches.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (!kDevices.contains(size))
        return std::nullopt;
    return size;
}
} // namespace

std::optional<LaunchOptions> LaunchOptions::parse(const QStringList& arguments, QString* error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The shopping-rebate client."));
    parser.addHelpOption();
    const QCommandLineOption baseUrl(QStringLiteral("base-url"),
                                     QStringLiteral("Service base address, e.g. http://127.0.0.1:8610/?"),
                                     QStringLiteral("URL"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Folder of the user defaults and documents."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption device(QStringLiteral("device"),
                                    QStringLiteral("Screen size in points: 320x568, 375x667 or 414x736."),
                                    QStringLiteral("WIDTHxHEIGHT"), QStringLiteral("375x667"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window as PNG, then quit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption after(QStringLiteral("after"), QStringLiteral("Seconds before the screenshot."),
                                   QStringLiteral("SECONDS"), QStringLiteral("3"));
    const QCommandLineOption push(QStringLiteral("push"),
                                  QStringLiteral("Hand a notification payload (JSON) to the running app."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption openUrl(QStringLiteral("open-url"),
                                     QStringLiteral("Hand a returning address to the running app."),
                                     QStringLiteral("URL"));
    const QCommandLineOption desktopEntry(
        QStringLiteral("install-desktop-entry"),
        QStringLiteral(
            "Register the app's URL schemes with the desktop (with this data folder and address)."));
    parser.addOptions({baseUrl, dataDir, device, screenshot, after, push, openUrl, desktopEntry});
    // Fails on unknown options or an option without its value; error must be non-null, as on every
    // failure path below.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    LaunchOptions options;
    // Help skips every check below, so a bad --device next to --help still prints the help.
    if (parser.isSet(QStringLiteral("help"))) {
        options.helpText = parser.helpText();
        return options;
    }
    // Options not given read as empty strings, which the struct treats as "use the default".
    options.baseUrl = parser.value(baseUrl);
    options.dataDir = parser.value(dataDir);
    options.screenshotFile = parser.value(screenshot);
    options.pushFile = parser.value(push);
    options.openUrl = parser.value(openUrl);
    options.installDesktopEntry = parser.isSet(desktopEntry);
    // --device defaults to 375x667, so only an explicit bad value reaches this error.
    const std::optional<QSize> size = parseDevice(parser.value(device));
    if (!size) {
        *error = QStringLiteral("unknown device size: %1").arg(parser.value(device));
        return std::nullopt;
    }
    options.device = *size;
    bool ok = false;
    // --after defaults to "3"; "1.5" gives 1.5 seconds, "abc" fails conversion, and "-1" converts
    // but is rejected.
    options.screenshotAfterSeconds = parser.value(after).toDouble(&ok);
    if (!ok || options.screenshotAfterSeconds < 0) {
        *error = QStringLiteral("--after needs a number of seconds");
        return std::nullopt;
    }
    return options;
}
