#include "platform/sdk/MultimediaModule.h"

#include "platform/sdk/Camera.h"
#include "platform/sdk/MultimediaBackend.h"
#include "platform/sdk/SystemSound.h"
#include "support/AppTest.h"

#include <QFile>

namespace {
bool mapped(const QByteArray& library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// The program names every library it links in its dynamic section.
bool clientLinks(const QByteArray& library)
{
    QFile client(QStringLiteral(REBATE_CLIENT_PATH));
    return !client.open(QIODevice::ReadOnly) || client.readAll().contains(library);
}
} // namespace

using MultimediaModuleTest = AppTest;

// The camera, the code reader and the sounds load Qt Multimedia and ZXing when first used; whatever
// the machine has (here usually no camera and no sound card), that never fails the app.
TEST_F(MultimediaModuleTest, LoadsOnFirstUseOnlyAndCopesWithWhatTheMachineHas)
{
    EXPECT_FALSE(clientLinks("libQt6Multimedia.so")) << "nothing may link Qt Multimedia into the app";
    EXPECT_FALSE(clientLinks("libZXing.so")) << "nothing may link ZXing into the app";
    ASSERT_NE(MultimediaModule::backend(), nullptr);
    EXPECT_TRUE(mapped("libQt6Multimedia.so"));

    if (std::unique_ptr<CameraDevice> camera = Camera::openDefault()) {
        int frames = 0;
        camera->setFrameHandler([&frames](const QImage&) { ++frames; });
        camera->start();
        camera->setTorchOn(camera->hasTorch());
        camera->stop();
    }
    SystemSound::play(QStringLiteral("noticeMusic"), QStringLiteral("wav"));
    SystemSound::play(QStringLiteral("noticeMusic"), QStringLiteral("wav"));
    processEvents();
}

TEST_F(MultimediaModuleTest, TheScanSoundIsAShortWav)
{
    QFile sound(QStringLiteral(":/sounds/noticeMusic.wav"));
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    const QByteArray head = sound.read(44);
    EXPECT_TRUE(head.startsWith("RIFF"));
    EXPECT_EQ(head.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_LT(sound.size(), 64 * 1024);
}
