/*
 * Turns the command line into SandboxOptions: describe declares every option with its help, and
 * fromParser starts from the defaults and overwrites only the options given, checking each as it
 * reads it. The first value it cannot use stops the reading, sets error and gives no options, so a
 * caller never gets half-read ones. The helpers here parse ports and megabyte counts, giving
 * nothing for text they reject.
 */
#include "sandbox/core/SandboxOptions.h"

#include "service/ServiceConfig.h"

#include <QCommandLineParser>
#include <QDir>

namespace {
// The option names shared by describe and fromParser, so declaring and reading use the same
// spelling.
const QString kPort = QStringLiteral("port");
const QString kData = QStringLiteral("data");
const QString kFault = QStringLiteral("fault");
const QString kVerbose = QStringLiteral("verbose");
const QString kFlashSlotMinutes = QStringLiteral("flash-slot-minutes");
const QString kStoreVersion = QStringLiteral("store-version");
const QString kNotifyApp = QStringLiteral("notify-app");
const QString kOrderStage = QStringLiteral("order-stage-seconds");
const QString kMessagePort = QStringLiteral("message-port");
const QString kMostHeld = QStringLiteral("most-held");
const QString kMostSpilled = QStringLiteral("most-spilled");
// A qint64, so a count of megabytes multiplied by it is worked out in 64 bits.
constexpr qint64 kMegabyte = 1024 * 1024;

std::optional<quint16> portFrom(const QString& text)
{
    bool isNumber = false;
    // toUInt refuses negative numbers and text that is not a number; 0 passes and stands for a
    // port picked freely, as the help says.
    const uint port = text.toUInt(&isNumber);
    if (!isNumber || port > 65535)
        return std::nullopt;
    return static_cast<quint16>(port);
}

// A whole number of megabytes, 1 or more, in bytes.
std::optional<qint64> megabytesFrom(const QString& text)
{
    bool isNumber = false;
    const int megabytes = text.toInt(&isNumber);
    if (!isNumber || megabytes < 1)
        return std::nullopt;
    // E.g. 64 gives 67108864 bytes; the product is a qint64, so even the largest int does not
    // overflow it.
    return megabytes * kMegabyte;
}

// The option's megabytes, in bytes, when it is given; false with the error when they are not a whole
// number of 1 or more. `what` names what they bound.
bool readMegabytes(const QCommandLineParser& parser, const QString& option, const QString& what,
                   qint64& bytes, QString* error)
{
    // An absent option leaves bytes as they were, the default from HttpLimits.
    if (!parser.isSet(option))
        return true;
    const std::optional<qint64> read = megabytesFrom(parser.value(option));
    if (!read) {
        *error = what + QStringLiteral(" must be a whole number of megabytes, 1 or more");
        return false;
    }
    bytes = *read;
    return true;
}
} // namespace

SandboxOptions SandboxOptions::defaults()
{
    SandboxOptions options;
    options.dataDir = QDir::current().filePath(QStringLiteral("sandbox-data"));
    // The salt is the service's configured signing salt.
    options.salt = kSignSalt();
    return options;
}

void SandboxOptions::describe(QCommandLineParser& parser)
{
    // The fault switches' own help text follows the general description.
    parser.setApplicationDescription(
        QStringLiteral(
            "The local stand-in of the rebate service. It listens on 127.0.0.1 only, prints\n"
            "\"listening on http://127.0.0.1:N/\" as its first line and then one line per request.\n"
            "Requests are signed with the setting signSalt (environment REBATE_SIGN_SALT).\n\n") +
        FaultSwitches::helpText());
    parser.addHelpOption();
    parser.addVersionOption();
    // Each entry is a name, its help and, for those that take a value, the value's name; kVerbose
    // is a bare switch. The defaults printed for the two megabyte limits come from a default
    // HttpLimits, so the help shows the values the sandbox uses when they are not given.
    parser.addOptions({
        {kPort, QStringLiteral("Port to listen on; 0 picks a free one (default %1).").arg(kDefaultPort),
         QStringLiteral("N")},
        {kData, QStringLiteral("Folder for the database (default ./sandbox-data)."), QStringLiteral("DIR")},
        {kFault, QStringLiteral("Switch a fault on for a request, as REQUEST=FAULT (repeatable; see above)."),
         QStringLiteral("REQUEST=FAULT")},
        {kVerbose, QStringLiteral("Also write the debug log (signature pieces, secrets masked) to stderr.")},
        {kStoreVersion, QStringLiteral("The app's version that the store look-up offers (default 1.0.0)."),
         QStringLiteral("VERSION")},
        {kOrderStage,
         QStringLiteral("Seconds an order stays unpaid; it then waits twice as long for its rebate "
                        "before it settles (default 60)."),
         QStringLiteral("SECONDS")},
        {kMessagePort,
         QStringLiteral("Port of the second origin, which serves the order-message page (default: the "
                        "port after --port, or a free one with --port 0)."),
         QStringLiteral("N")},
        {kNotifyApp,
         QStringLiteral("The data folder of the app that GET /simulator/push?type=N notifies, as "
                        "rebate-client --push does."),
         QStringLiteral("DIR")},
        {kMostHeld,
         QStringLiteral("Megabytes of answers waiting to go out and bodies under way that all connections "
                        "together may hold in memory; what does not fit waits on disk, in the data "
                        "folder's spill/ (default %1).")
             .arg(HttpLimits().mostHeld / kMegabyte),
         QStringLiteral("MB")},
        {kMostSpilled,
         QStringLiteral("Megabytes that the bodies and answers waiting on disk may take together; a body "
                        "that finds no room is refused with 503 (default %1).")
             .arg(HttpLimits().mostSpilled / kMegabyte),
         QStringLiteral("MB")},
        {kFlashSlotMinutes,
         QStringLiteral(
             "The length of a flash-sale slot in minutes (default 120); 1 starts a slot every minute."),
         QStringLiteral("N")},
    });
}

std::optional<SandboxOptions> SandboxOptions::fromParser(const QCommandLineParser& parser, QString* error)
{
    // Options not given keep the values from defaults and from the struct's initializers.
    SandboxOptions options = defaults();
    if (parser.isSet(kPort)) {
        const std::optional<quint16> port = portFrom(parser.value(kPort));
        if (!port) {
            *error = QStringLiteral("the port must be a number from 0 to 65535");
            return std::nullopt;
        }
        options.port = *port;
    }
    // A relative --data is made absolute against the working folder now, so a later change of
    // working folder does not move it.
    if (parser.isSet(kData))
        options.dataDir = QDir::current().absoluteFilePath(parser.value(kData));
    // Each --fault is added in the order given; the first that FaultSwitches refuses ends the
    // reading, with its reason already in error.
    for (const QString& spec : parser.values(kFault)) {
        if (!options.faults.add(spec, error))
            return std::nullopt;
    }
    // A bare switch: set or not.
    options.verbose = parser.isSet(kVerbose);
    if (parser.isSet(kStoreVersion))
        options.storeVersion = parser.value(kStoreVersion);
    if (parser.isSet(kOrderStage)) {
        bool isNumber = false;
        // The value is stored before it is checked, but a rejected one is never returned; 0,
        // negatives and text are refused.
        options.orderStageSeconds = parser.value(kOrderStage).toLongLong(&isNumber);
        if (!isNumber || options.orderStageSeconds < 1) {
            *error = QStringLiteral("the order stage must be a whole number of seconds, 1 or more");
            return std::nullopt;
        }
    }
    if (parser.isSet(kMessagePort)) {
        // Unset when the option is absent; a given value passes the same check as --port, 0
        // included.
        options.messagePort = portFrom(parser.value(kMessagePort));
        if (!options.messagePort) {
            *error = QStringLiteral("the message port must be a number from 0 to 65535");
            return std::nullopt;
        }
    }
    // The || stops at the first limit that fails, so error holds only that limit's reason, named
    // by the phrase passed in.
    if (!readMegabytes(parser, kMostHeld, QStringLiteral("the memory connections may hold"),
                       options.http.mostHeld, error) ||
        !readMegabytes(parser, kMostSpilled, QStringLiteral("the room bodies and answers may take on disk"),
                       options.http.mostSpilled, error))
        return std::nullopt;
    // Made absolute against the working folder, as --data is.
    if (parser.isSet(kNotifyApp))
        options.notifyAppDir = QDir::current().absoluteFilePath(parser.value(kNotifyApp));
    if (parser.isSet(kFlashSlotMinutes)) {
        bool isNumber = false;
        // E.g. 1 starts a slot every minute; 0, negatives and text are refused.
        options.flashSlotMinutes = parser.value(kFlashSlotMinutes).toInt(&isNumber);
        if (!isNumber || options.flashSlotMinutes < 1) {
            *error =
                QStringLiteral("the flash-sale slot length must be a whole number of minutes, 1 or more");
            return std::nullopt;
        }
    }
    return options;
}
