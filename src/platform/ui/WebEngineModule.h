#pragma once

class WebEngineBackend;

// Loads the web engine module the first time a web page is made. A launch that opens no web screen
// never maps the engine's libraries.
namespace WebEngineModule {

// The module's entry, or nullptr (logged once) when the module cannot be loaded.
WebEngineBackend* backend();

} // namespace WebEngineModule
