#include "platform/ui/WebEngineModule.h"

#include "platform/foundation/Guarded.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/PluginModule.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/WebEngineBackend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QThreadPool>
#include <utility>

namespace {
using Task = std::function<void(WebEngineBackend*)>;

bool tried = false;
WebEngineBackend* loaded = nullptr;

QList<Task>& waiting()
{
    static QList<Task> tasks;
    return tasks;
}

// The window keeps what it showed while the main thread is held: the last frame of a slide is drawn
// first.
void load()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    tried = true;
    loaded = qobject_cast<WebEngineBackend*>(
        PluginModule::load(QStringLiteral(REBATE_WEBENGINE_MODULE), QStringLiteral("web engine")));
    for (const Task& task : std::exchange(waiting(), {}))
        task(loaded);
}
} // namespace

// The first page is asked for as its screen is made, before the screen's slide starts: the libraries
// are mapped on a worker meanwhile, and the turn after that finds the slide under way.
void WebEngineModule::whenLoaded(const QObject* context, std::function<void(WebEngineBackend*)> task)
{
    if (tried) {
        task(loaded);
        return;
    }
    waiting().append(guarded(context, std::move(task)));
    if (waiting().size() > 1)
        return;
    QThreadPool::globalInstance()->start([] {
        PluginModule::map(QStringLiteral(REBATE_WEBENGINE_MODULE));
        MainQueue::async(QCoreApplication::instance(),
                         [] { SlideTransition::whenStill(QCoreApplication::instance(), load); });
    });
}
