#pragma once

#include "sandbox/core/FaultSwitches.h"
#include "sandbox/core/HttpLimits.h"
#include "sandbox/orders/OrderStages.h"

#include <QString>
#include <optional>

class QCommandLineParser;

// How a sandbox runs: its port, data folder, signing salt and the faults switched on.
struct SandboxOptions
{
    static constexpr quint16 kDefaultPort = 8610;

    quint16 port = kDefaultPort;
    QString dataDir;
    // The client's salt: the setting "signSalt" (REBATE_SIGN_SALT), built-in "kLq".
    QString salt;
    FaultSwitches faults;
    bool verbose = false;
    // The length of a flash-sale slot; one minute brings a slot's start within a minute.
    int flashSlotMinutes = 120;
    // The app's version that the store look-up offers; the client's own by default, so no update card.
    QString storeVersion = QStringLiteral("1.0.0");
    // The data folder of the app that "/simulator/push" notifies.
    QString notifyAppDir;
    // How long a rebate order stays unpaid, and half of how long it then waits for its rebate.
    qint64 orderStageSeconds = OrderStages::kDefaultStageSeconds;
    // The second origin, which serves the order-message page: the port after the main one, or a free
    // one when the main port is picked freely.
    std::optional<quint16> messagePort;
    HttpLimits http;

    // The defaults: port 8610, the folder "sandbox-data" in the working folder, the configured salt.
    static SandboxOptions defaults();
    // Declares the command line, with the faults documented in its help.
    static void describe(QCommandLineParser& parser);
    // Reads a parsed command line; nothing, with the reason in error, for values it cannot use.
    static std::optional<SandboxOptions> fromParser(const QCommandLineParser& parser, QString* error);
};
