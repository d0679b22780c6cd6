#pragma once

#include <QString>
#include <functional>

class JsonValue;
class QObject;

// "act=api&ctrl=getMsg": the user's messages of one kind. The centre asks for both kinds, a list
// for its own; all of them handle a refusal and a failure alike.
namespace MsgRequest {

inline const QString kRequest = QStringLiteral("act=api&ctrl=getMsg");
// The user's own messages, then the service's notices.
enum Type { kMyMsg = 1, kSysMsg = 2 };

// Shows the progress HUD and asks for the kind. A success reaches `succeeded` with the reply's "data"
// (missing when the reply has none); a refusal shows the service's message, and it and a failure
// dismiss the progress HUD. Nothing runs once the context is gone.
void send(int type, const QObject* context, std::function<void(const JsonValue& data)> succeeded);

} // namespace MsgRequest
