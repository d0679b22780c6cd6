#pragma once

class QObject;
class QWidget;

// What a filter of the whole application may ask of the object an event is for.
namespace EventReceiver {

// The receiver as a widget; null for any other object. Such filters see the web engine's own objects
// too, whose classes carry no run-time type information: the sanitizer build's type check takes any
// call on one of them for a call on a broken object and stops the process, so these filters read
// their receiver through this alone.
QWidget* widget(QObject* receiver);

} // namespace EventReceiver
