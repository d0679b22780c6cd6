#pragma once

#include <QString>

// Picks a file in the avatar's sheet and album, as a user does once the avatar has been tapped, on a
// device without a camera.
namespace AlbumPicker {

void pick(const QString& path);

} // namespace AlbumPicker
