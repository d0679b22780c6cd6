/*
 * Implements the multimedia plugin interface by handing camera opening to MediaCamera, code
 * reading to ZXingReader and sounds to QSoundEffect. playSound keeps one effect per path in
 * sounds_, parented to the backend and reused on later calls. playSoundOnce makes a fresh effect
 * each time, which deletes itself once it stops playing or fails to load.
 */
#include "platform/multimedia/MediaBackend.h"

#include "platform/multimedia/MediaCamera.h"
#include "platform/multimedia/ZXingReader.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {
// A path starting with ':' is a Qt resource, e.g. ":/sounds/beep.wav" becomes
// "qrc:/sounds/beep.wav"; any other path is read as a local file.
QUrl soundUrl(const QString& path)
{
    return path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
}
} // namespace

std::unique_ptr<CameraDevice> MediaBackend::openDefaultCamera()
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    // With no video input the device is null, and the caller gets nullptr instead of a camera that
    // cannot start.
    if (device.isNull())
        return nullptr;
    return std::make_unique<MediaCamera>(device);
}

void MediaBackend::playSound(const QString& path)
{
    // operator[] inserts a null pointer the first time a path is seen, so the branch below fills
    // that hash entry through the reference.
    QSoundEffect*& effect = sounds_[path];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(soundUrl(path));
    }
    // Played as soon as it has loaded when it has not yet.
    effect->play();
}

void MediaBackend::playSoundOnce(const QString& path)
{
    // Without an audio output nothing is played and no effect is created.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    auto* effect = new QSoundEffect(this);
    // The effect is its own connection context, so both handlers go with it.
    connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    effect->setSource(soundUrl(path));
    effect->play();
}

QStringList MediaBackend::readCodes(const QImage& image, const QList<CodeReader::Format>& formats,
                                    CodeReader::Accuracy accuracy)
{
    return ZXingReader::read(image, formats, accuracy);
}
