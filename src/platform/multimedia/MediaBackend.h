#pragma once

#include "platform/sdk/MultimediaBackend.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

// The entry of the multimedia module, which the app loads when it first opens the camera or plays a
// sound.
class MediaBackend : public QObject, public MultimediaBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MultimediaBackend_iid)
    Q_INTERFACES(MultimediaBackend)

public:
    std::unique_ptr<CameraDevice> openDefaultCamera() override;
    void playSound(const QString& path) override;

private:
    // Loaded once each and kept, as the phone keeps a registered system sound.
    QHash<QString, QSoundEffect*> sounds_;
};
