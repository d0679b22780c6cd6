#pragma once

#include "platform/sdk/MultimediaBackend.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

// The entry of the multimedia module, which the app loads when it first opens the camera, reads a
// code or plays a sound.
class MediaBackend : public QObject, public MultimediaBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MultimediaBackend_iid)
    Q_INTERFACES(MultimediaBackend)

public:
    std::unique_ptr<CameraDevice> openDefaultCamera() override;
    void playSound(const QString& path) override;
    void playSoundOnce(const QString& path) override;
    QStringList readCodes(const QImage& image, const QList<CodeReader::Format>& formats,
                          CodeReader::Accuracy accuracy) override;

private:
    // Loaded once each and kept, as the phone keeps a registered system sound.
    QHash<QString, QSoundEffect*> sounds_;
};
