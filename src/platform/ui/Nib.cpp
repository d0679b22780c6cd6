/*
 * Maps view names to factories in a registry built on first use, so registering does not depend on
 * the order in which statics start up.
 */
#include "platform/ui/Nib.h"

#include "platform/foundation/Log.h"

#include <QHash>

namespace {
QHash<QString, Nib::Factory>& views()
{
    static QHash<QString, Nib::Factory> registry;
    return registry;
}
} // namespace

void Nib::registerView(const QString& name, Factory factory)
{
    views().insert(name, std::move(factory));
}

bool Nib::hasView(const QString& name)
{
    return views().contains(name);
}

QWidget* Nib::load(const QString& name, QWidget* parent)
{
    const auto found = views().constFind(name);
    // A name registered with an empty factory fails like an unknown one.
    if (found == views().constEnd() || !found.value()) {
        Log::write(QStringLiteral("Could not load NIB named '%1'").arg(name));
        return nullptr;
    }
    return found.value()(parent);
}

void Nib::discardMistyped(QWidget* view, const QString& name)
{
    Log::write(QStringLiteral("NIB '%1' holds a %2, not the view asked for")
                   .arg(name, QString::fromLatin1(view->metaObject()->className())));
    view->hide();
    // A view of the wrong class is hidden and deleted later rather than returned.
    view->deleteLater();
}
