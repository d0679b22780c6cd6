#pragma once

#include <QString>
#include <functional>
#include <memory>

class ViewController;

// Storyboards as a registry: each module registers a factory for every scene it owns, under the
// storyboard's name and the scene's identifier, and callers instantiate scenes by those names.
// Modules register from an explicit call at start-up: a static library drops self-registering
// objects that nothing references.
class Storyboard
{
public:
    using Factory = std::function<std::unique_ptr<ViewController>()>;

    // A later registration under the same names replaces the earlier one.
    static void registerScene(const QString& storyboard, const QString& identifier, Factory factory);
    static bool hasScene(const QString& storyboard, const QString& identifier);
    // A new controller, or nullptr (and a log line) when no scene has those names.
    static std::unique_ptr<ViewController> instantiate(const QString& storyboard, const QString& identifier);

    static void setInitialScene(const QString& storyboard, const QString& identifier);
    static std::unique_ptr<ViewController> instantiateInitialViewController(const QString& storyboard);
};
