/*
 * Keeps two registries for the whole process: scene factories, keyed by the storyboard and
 * identifier joined into one string, and each storyboard's initial identifier. Instantiating looks
 * up the factory and calls it for a new controller. The initial-controller path first maps the
 * storyboard to its identifier, then goes through the same lookup, so a missing step at either
 * stage gives nullptr and a log line.
 */
#include "platform/ui/Storyboard.h"

#include "platform/foundation/Log.h"
#include "platform/ui/ViewController.h"

#include <QHash>

namespace {
QString key(const QString& storyboard, const QString& identifier)
{
    return storyboard + QLatin1Char('/') + identifier;
}

QHash<QString, Storyboard::Factory>& scenes()
{
    // Built on first use, so a registration made from any start-up call finds the map ready.
    static QHash<QString, Storyboard::Factory> registry;
    return registry;
}

QHash<QString, QString>& initialScenes()
{
    static QHash<QString, QString> registry;
    return registry;
}
} // namespace

void Storyboard::registerScene(const QString& storyboard, const QString& identifier, Factory factory)
{
    scenes().insert(key(storyboard, identifier), std::move(factory));
}

bool Storyboard::hasScene(const QString& storyboard, const QString& identifier)
{
    return scenes().contains(key(storyboard, identifier));
}

std::unique_ptr<ViewController> Storyboard::instantiate(const QString& storyboard, const QString& identifier)
{
    const auto found = scenes().constFind(key(storyboard, identifier));
    // A scene registered with an empty factory counts as missing: it is logged instead of calling
    // an empty function.
    if (found == scenes().constEnd() || !found.value()) {
        Log::write(QStringLiteral("Storyboard (%1) doesn't contain a view controller with identifier '%2'")
                       .arg(storyboard, identifier));
        return nullptr;
    }
    return found.value()();
}

void Storyboard::setInitialScene(const QString& storyboard, const QString& identifier)
{
    // insert replaces any earlier entry, so the last call for a storyboard wins.
    initialScenes().insert(storyboard, identifier);
}

std::unique_ptr<ViewController> Storyboard::instantiateInitialViewController(const QString& storyboard)
{
    const auto found = initialScenes().constFind(storyboard);
    if (found == initialScenes().constEnd()) {
        Log::write(QStringLiteral("Storyboard (%1) has no initial view controller").arg(storyboard));
        return nullptr;
    }
    return instantiate(storyboard, found.value());
}
