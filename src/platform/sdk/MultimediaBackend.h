#pragma once

#include "platform/sdk/CameraDevice.h"
#include "platform/sdk/CodeReader.h"

#include <QString>
#include <QtPlugin>
#include <memory>

// The multimedia module's entry. Only this interface crosses into the module, so the app maps Qt's
// multimedia libraries and the code library when it first opens the camera, reads a code or plays a
// sound, not at launch.
class MultimediaBackend
{
public:
    virtual ~MultimediaBackend() = default;

    // The default camera, or nullptr when the device has none.
    virtual std::unique_ptr<CameraDevice> openDefaultCamera() = 0;
    // Plays a short WAV sound (a file or a ":/" resource) without waiting for it.
    virtual void playSound(const QString& path) = 0;
    // The same, releasing the sound once it has played (at once on a machine without sound output).
    virtual void playSoundOnce(const QString& path) = 0;
    virtual QStringList readCodes(const QImage& image, const QList<CodeReader::Format>& formats,
                                  CodeReader::Accuracy accuracy) = 0;
};

#define MultimediaBackend_iid "org.rebate.MultimediaBackend/1"
Q_DECLARE_INTERFACE(MultimediaBackend, MultimediaBackend_iid)
