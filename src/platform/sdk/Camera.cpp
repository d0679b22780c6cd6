/*
 * Opens the default camera, preferring a factory set through setFactory over the multimedia
 * module; with no factory and no loadable module the answer is nullptr.
 */
#include "platform/sdk/Camera.h"

#include "platform/sdk/MultimediaBackend.h"
#include "platform/sdk/MultimediaModule.h"

namespace {
Camera::Factory& factory()
{
    static Camera::Factory replaced;
    return replaced;
}
} // namespace

std::unique_ptr<CameraDevice> Camera::openDefault()
{
    if (factory())
        return factory()();
    MultimediaBackend* backend = MultimediaModule::backend();
    return backend ? backend->openDefaultCamera() : nullptr;
}

void Camera::setFactory(Factory replacement)
{
    factory() = std::move(replacement);
}
