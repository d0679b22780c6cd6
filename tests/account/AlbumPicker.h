#pragma once

#include <QString>

// Picks a file in the avatar's sheet and album, as a user does once the avatar has been tapped.
namespace AlbumPicker {

void pick(const QString& path);

} // namespace AlbumPicker
