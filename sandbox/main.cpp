#include "platform/foundation/Log.h"
#include "sandbox/core/OpenFileLimit.h"
#include "sandbox/core/SandboxOptions.h"
#include "sandbox/core/SandboxServer.h"
#include "sandbox/orders/LostOrders.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <utility>

int main(int argc, char** argv)
{
    // The sandbox draws its pictures with QPainter; it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("rebate-sandbox"));
    QGuiApplication::setApplicationVersion(QStringLiteral(REBATE_APP_VERSION));

    QCommandLineParser parser;
    SandboxOptions::describe(parser);
    parser.process(app);
    QString error;
    std::optional<SandboxOptions> options = SandboxOptions::fromParser(parser, &error);
    QTextStream err(stderr);
    if (!options) {
        err << "rebate-sandbox: " << error << Qt::endl;
        return 2;
    }
    if (!options->verbose)
        Log::setSink([](const QString&) {});
    options->http.mostConnections = OpenFileLimit::connectionsThatFit(options->http.mostConnections);

    SandboxServer server(std::move(*options));
    QTextStream out(stdout);
    // Each line is flushed on the next turn of the event loop, with the lines of every other request
    // answered in the same turn: under load one flush carries many.
    bool flushQueued = false;
    QObject::connect(&server, &SandboxServer::requestLogged, &server, [&](const QString& line) {
        out << line << '\n';
        if (std::exchange(flushQueued, true))
            return;
        QMetaObject::invokeMethod(
            &server,
            [&] {
                flushQueued = false;
                out.flush();
            },
            Qt::QueuedConnection);
    });
    if (!server.start()) {
        err << "rebate-sandbox: " << server.errorString() << Qt::endl;
        return 1;
    }
    out << "listening on " << server.origin() << '/' << Qt::endl;
    out << "order messages on http://127.0.0.1:" << server.messagePort() << '/' << Qt::endl;
    out << "lost orders to claim: " << LostOrders::numbers().join(QStringLiteral(", ")) << Qt::endl;
    return QGuiApplication::exec();
}
