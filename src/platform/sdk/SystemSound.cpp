/*
 * Builds the resource path ":/sounds/NAME.TYPE" and hands it to the replacement player when one is
 * set. Otherwise it goes to the multimedia backend, through the member pointer that tells play
 * from playOnce.
 */
#include "platform/sdk/SystemSound.h"

#include "platform/sdk/MultimediaBackend.h"
#include "platform/sdk/MultimediaModule.h"

namespace {
SystemSound::Player& player()
{
    static SystemSound::Player replaced;
    return replaced;
}

void playWith(const QString& name, const QString& type, void (MultimediaBackend::*play)(const QString&))
{
    const QString path = QStringLiteral(":/sounds/%1.%2").arg(name, type);
    if (player()) {
        player()(path);
        return;
    }
    // When there is no backend, the sound is dropped without notice.
    if (MultimediaBackend* backend = MultimediaModule::backend())
        (backend->*play)(path);
}
} // namespace

void SystemSound::play(const QString& name, const QString& type)
{
    playWith(name, type, &MultimediaBackend::playSound);
}

void SystemSound::playOnce(const QString& name, const QString& type)
{
    playWith(name, type, &MultimediaBackend::playSoundOnce);
}

void SystemSound::setPlayer(Player replacement)
{
    player() = std::move(replacement);
}
