#pragma once

#include <QString>

class ApiRequest;

// The look and the shared pieces of the service's web pages: the service's pink, cards, a header
// band, and the page side of the app's JavaScript bridge.
namespace WapStyle {

QString css();
// Defines openLogin(), which asks the app for its login screen (bridge action "1").
QString bridgeScript();
// A line that greets the signed-in user of the page's web session, or offers the login.
QString visitorLine(const ApiRequest& request);
// "/?" and the request string: a link to another of the service's pages.
QString link(const QString& requestString);

} // namespace WapStyle
