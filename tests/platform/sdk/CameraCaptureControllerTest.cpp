/*
 * Drives CameraCaptureController with a FakeCamera whose shared State lets the test feed frames
 * and see whether the camera runs. open puts the controller at the window's root and records the
 * file path of each finished shot and the number of cancels. The shutter test checks three things:
 * a tap before any frame takes nothing, only the frame shown at the tap is written, and it is
 * written once despite a double tap and a later frame.
 */
#include "platform/sdk/CameraCaptureController.h"

#include "support/FakeCamera.h"
#include "support/UiTest.h"

#include <QFile>
#include <QImage>

class CameraCaptureControllerTest : public UiTest
{
protected:
    CameraCaptureController* open()
    {
        // FakeCamera gets a copy of the shared_ptr, so camera keeps watching the same State once
        // the controller owns the device.
        auto controller = std::make_unique<CameraCaptureController>(std::make_unique<FakeCamera>(camera));
        CameraCaptureController* raw = controller.get();
        raw->setFinishHandler([this](const QString& path) { shots << path; });
        raw->setCancelHandler([this] { ++cancels; });
        // Ownership passes to the window's root, so the returned raw pointer is the test's only
        // handle.
        setRoot(std::move(controller));
        processEvents();
        return raw;
    }

    static QImage frame(const QColor& colour)
    {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    }

    std::shared_ptr<FakeCamera::State> camera = std::make_shared<FakeCamera::State>();
    QStringList shots;
    int cancels = 0;
};

TEST_F(CameraCaptureControllerTest, TheShutterWritesTheShownFrameOnceAndStopsTheCamera)
{
    CameraCaptureController* capture = open();
    EXPECT_TRUE(camera->running);
    ASSERT_TRUE(tapButton(QStringLiteral("shutterButton")));
    processEvents();
    EXPECT_TRUE(camera->running) << "nothing to take before the first frame";

    camera->feed(frame(Qt::red));
    camera->feed(frame(Qt::green));
    EXPECT_EQ(QColor(capture->shownFrame().pixel(0, 0)), QColor(Qt::green));
    ASSERT_TRUE(tapButton(QStringLiteral("shutterButton")));
    // A second tap right after the first must not produce a second file.
    ASSERT_TRUE(tapButton(QStringLiteral("shutterButton")));
    EXPECT_FALSE(camera->running);
    // A frame fed after the shot must not replace the green one being written.
    camera->feed(frame(Qt::blue));
    ASSERT_TRUE(waitFor([this] { return !shots.isEmpty(); }));
    // Waits 100 ms on a condition that never holds, giving a late second shot time to arrive
    // before shots are counted.
    waitFor([] { return false; }, 100);
    ASSERT_EQ(shots.size(), 1) << "one shot";
    const QImage written(shots.first());
    ASSERT_FALSE(written.isNull());
    EXPECT_GT(QColor(written.pixel(160, 120)).green(), 200) << "the frame shown at the tap";
    // The shot is a real file, so it is removed to keep runs from leaving pictures behind.
    QFile::remove(shots.first());
}

TEST_F(CameraCaptureControllerTest, CancellingStopsTheCameraAndTakesNothing)
{
    open();
    camera->feed(frame(Qt::red));
    ASSERT_TRUE(tapButton(QStringLiteral("cancelButton")));
    EXPECT_FALSE(camera->running);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(shots.isEmpty());
}
