#pragma once

class WebEngineBackend;

// The web engine's pages share the cookies of the app's HTTP client: when the first web page is made
// they get every cookie the client holds, and from then on each one a reply sets. A session the app
// opened over HTTP is then the web pages' session too, and the engine starts only with a page.
namespace WebCookies {

// Once per process (per cookie jar), before the first web page; later calls do nothing.
void shareWithWebEngine(WebEngineBackend& engine);

} // namespace WebCookies
