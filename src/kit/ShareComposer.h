#pragma once

#include <QString>
#include <QStringList>

class QObject;
class ViewController;

// How every screen shares: the share SDK gets the platform keys with the shared link, the panel gets
// the cached share text and image, and QZone gets the escaped link and the app's name.
namespace ShareComposer {

inline const QString kShareWord = QStringLiteral("ShareWord");
inline const QString kShareImg = QStringLiteral("ShareImg");
inline const QString kShareInfoRequest = QStringLiteral("act=api&ctrl=getShareInfo");

struct Share
{
    // Where the share points.
    QString link;
    // The screen's own text, for when no share text is cached.
    QString fallbackText;
    // In panel order, of "sina", "qzone", "wxsession", "wxtimeline", "qq".
    QStringList platforms;
};

// Nothing is shown without a link.
void present(ViewController* over, const Share& share);
// The text a share sends: the cached one, else the fallback.
QString shareText(const QString& fallbackText);
// Asks the service for the share text and image and caches them; the reply lives as long as the context.
void fetchShareInfo(QObject* context);
// The user's invitation page, for the cached nickname and promotion id; empty without a promotion id.
QString invitationLink();

} // namespace ShareComposer
