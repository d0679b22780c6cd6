#pragma once

#include <QString>
#include <functional>

// Short sounds of the app's own, played as the phone's system sounds are: at once, without waiting.
namespace SystemSound {

using Player = std::function<void(const QString& path)>;

// Plays the sound resource ":/sounds/NAME.TYPE" ("noticeMusic", "wav").
void play(const QString& name, const QString& type);
// Plays the sound once and lets it go when it has played, for sounds the app plays now and then.
void playOnce(const QString& name, const QString& type);
// Replaces the multimedia module's player for both forms (tests record the sounds this way); an empty
// one restores it.
void setPlayer(Player player);

} // namespace SystemSound
