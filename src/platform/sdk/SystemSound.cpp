#include "platform/sdk/SystemSound.h"

#include "platform/sdk/MultimediaBackend.h"
#include "platform/sdk/MultimediaModule.h"

namespace {
SystemSound::Player& player()
{
    static SystemSound::Player replaced;
    return replaced;
}
} // namespace

void SystemSound::play(const QString& name, const QString& type)
{
    const QString path = QStringLiteral(":/sounds/%1.%2").arg(name, type);
    if (player()) {
        player()(path);
        return;
    }
    if (MultimediaBackend* backend = MultimediaModule::backend())
        backend->playSound(path);
}

void SystemSound::setPlayer(Player replacement)
{
    player() = std::move(replacement);
}
