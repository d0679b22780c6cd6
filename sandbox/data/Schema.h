#pragma once

#include <QList>
#include <QStringList>

// The schema as a list of steps; step i takes the database from version i to version i + 1 (kept
// in PRAGMA user_version). Later features append steps and never edit the ones before them.
namespace Schema {

const QList<QStringList>& steps();

} // namespace Schema
