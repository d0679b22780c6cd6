#pragma once

#include <functional>

class QObject;
class WebEngineBackend;

// Loads the web engine module when the first web page is made; a launch that opens no web screen never
// maps the engine's libraries. They are mapped on a worker, but starting the engine holds the main thread
// for half a second or so (more on a busy machine), so that waits until no screen slides: the first web
// screen slides in as promptly as any other, and its page comes once it has landed.
namespace WebEngineModule {

// Runs the task with the module's entry, or nullptr (logged once) when the module cannot be loaded: at
// once when the module has been loaded, else on a later turn of the event loop, once no slide is under
// way and the window has drawn what it showed last. Waiting tasks run in the order given; a task whose
// context has gone is dropped.
void whenLoaded(const QObject* context, std::function<void(WebEngineBackend*)> task);

} // namespace WebEngineModule
