#pragma once

#include <functional>

class WebEngineBackend;

// Loads the web engine module the first time a web page is made. A launch that opens no web screen
// never maps the engine's libraries.
namespace WebEngineModule {

// The module's entry, or nullptr (logged once) when the module cannot be loaded.
WebEngineBackend* backend();
// The entry when a web page has loaded the module already; nullptr otherwise, without loading it.
WebEngineBackend* loadedBackend();
// Empties the web pages' caches, if the engine ever ran; `done` runs on the main thread after.
void clearCaches(std::function<void()> done);

} // namespace WebEngineModule
