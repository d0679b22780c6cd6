#pragma once

#include <QString>

class ViewController;

// Pushes, animated, a screen that another subsystem registers in the storyboard registry, with the
// bottom bar hidden; nothing when none is registered under the name.
void pushCodeScene(ViewController& from, const QString& scene);
