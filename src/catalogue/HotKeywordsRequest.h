#pragma once

#include "catalogue/keywordModel.h"

#include <QList>
#include <QObject>
#include <functional>

// The service's hot keywords, asked for by the search screens: the progress HUD while it is out, the
// keywords of a successful reply, the common handling of a refusal. `failed` runs when no keyword
// list came (refused, failed on the way, or a reply without "data"), so that the screen can offer to
// try again.
class HotKeywordsRequest
{
public:
    static inline const QString kRequest = QStringLiteral("act=api&ctrl=getkeyword");

    using Arrived = std::function<void(const QList<keywordModel>& keywords)>;
    using Failed = std::function<void()>;

    // Replies reach the blocks only while `context` lives.
    static void send(const QObject* context, Arrived arrived, Failed failed);
};
