#include "platform/net/HttpClient.h"
#include "platform/ui/ViewController.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rebate-client-tests"));
    QApplication::setApplicationVersion(QStringLiteral(REBATE_APP_VERSION));
    // Screens change at once, as the tests expect; those that look at the slides switch them on.
    ViewController::setAnimationsEnabled(false);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // The shared network manager and its thread go while the application still runs, so that no
    // late reply is delivered into a half-destroyed application.
    delete &HttpClient::sharedManager();
    return result;
}
