/*
 * Writes a desktop entry that starts this executable with the relevant launch options and
 * "--open-url %u", and declares it as the handler of the listed URL schemes. When xdg-mime is
 * found, the entry is also registered as their default. urlSchemes builds the schemes from the SDK
 * keys and keeps only valid ones. text quotes each Exec argument and then escapes the whole line
 * for the key file. install writes the file atomically, and installForLaunch joins these steps for
 * the user's applications folder and prints the outcome.
 */
#include "app/DesktopEntry.h"

#include "app/LaunchOptions.h"
#include "service/SdkKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

namespace {
// A desktop entry's Exec line quotes an argument that holds a reserved character, escapes the
// characters that stay special inside quotes, and doubles every "%" (a field code otherwise).
QString execArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString escaped = argument;
    // "%" is doubled whether or not the argument is quoted: 50% becomes 50%%.
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // An empty argument is quoted so that it stays an argument: "".
    const bool quote = argument.isEmpty() || std::any_of(argument.begin(), argument.end(),
                                                         [](QChar c) { return reserved.contains(c); });
    if (!quote)
        return escaped;
    // The backslash goes first, so the backslashes added for the other three are not doubled
    // again: a"b c becomes "a\"b c".
    for (const char* special : {"\\", "\"", "`", "$"})
        escaped.replace(QLatin1String(special), QLatin1String("\\") + QLatin1String(special));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// The entry is itself a key file, whose values escape backslashes once more.
QString keyFileValue(const QString& value)
{
    QString escaped = value;
    // Continuing the example, "a\"b c" is written to the file as "a\\"b c".
    return escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}
} // namespace

namespace DesktopEntry {

QStringList urlSchemes()
{
    // A scheme must start with a lowercase letter and contain only lowercase letters, digits, "+",
    // "." or "-". A key holding any other character drops its scheme.
    static const QRegularExpression valid(QStringLiteral("^[a-z][a-z0-9+.-]*$"));
    QStringList schemes;
    for (const QString& scheme :
         QStringList{SdkKeys::weChatAppId().toLower(), QStringLiteral("tencent") + SdkKeys::qqAppId(),
                     QStringLiteral("wb") + SdkKeys::weiboAppKey(),
                     QStringLiteral("tbopen") + SdkKeys::tradeAppKey()}) {
        if (valid.match(scheme).hasMatch())
            schemes << scheme;
    }
    return schemes;
}

QString text(const QString& clientPath, const QStringList& arguments, const QStringList& schemes)
{
    QStringList command{execArgument(clientPath)};
    for (const QString& argument : arguments)
        command << execArgument(argument);
    // The %u field code is where the desktop puts the opened URL.
    command << QStringLiteral("--open-url") << QStringLiteral("%u");
    QStringList mimeTypes;
    for (const QString& scheme : schemes)
        mimeTypes << QStringLiteral("x-scheme-handler/") + scheme;
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=省钱返利\n"
                          "Comment=Shopping rebates\n"
                          "Exec=%1\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "MimeType=%2;\n")
        .arg(keyFileValue(command.join(QLatin1Char(' '))), mimeTypes.join(QLatin1Char(';')));
}

bool install(const QString& applicationsDir, const QString& entryText, const QStringList& schemes,
             QString* error)
{
    const QString path = QDir(applicationsDir).filePath(QLatin1String(kFileName));
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves any
    // earlier entry in place.
    QSaveFile file(path);
    if (!QDir().mkpath(applicationsDir) || !file.open(QIODevice::WriteOnly) ||
        file.write(entryText.toUtf8()) < 0 || !file.commit()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Without xdg-mime the entry is still written and the result is true. The tool's exit status
    // is not checked.
    if (!xdgMime.isEmpty()) {
        QStringList arguments{QStringLiteral("default"), QLatin1String(kFileName)};
        for (const QString& scheme : schemes)
            arguments << QStringLiteral("x-scheme-handler/") + scheme;
        QProcess::execute(xdgMime, arguments);
    }
    return true;
}

bool installForLaunch(const LaunchOptions& options)
{
    QStringList arguments;
    if (!options.dataDir.isEmpty())
        arguments << QStringLiteral("--data-dir") << QDir(options.dataDir).absolutePath();
    if (!options.baseUrl.isEmpty())
        arguments << QStringLiteral("--base-url") << options.baseUrl;
    const QStringList schemes = urlSchemes();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QString error;
    if (!install(folder, text(QCoreApplication::applicationFilePath(), arguments, schemes), schemes,
                 &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    // The entry's full path and its schemes go to standard output on success, and the error to
    // standard error on failure.
    std::printf("%s handles %s\n", qPrintable(QDir(folder).filePath(QLatin1String(kFileName))),
                qPrintable(schemes.join(QStringLiteral(", "))));
    return true;
}

} // namespace DesktopEntry
