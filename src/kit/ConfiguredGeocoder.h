#pragma once

#include "kit/GeoLocation.h"
#include "kit/GeoPlacemark.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

// Names the place of a position from the settings ("locationPlace", "locationCity"), as a reverse
// geocoder would. Only the set position has a name: any other, or an empty "locationPlace", finds no
// place and an error.
class ConfiguredGeocoder : public QObject
{
public:
    using Completion = std::function<void(const QList<GeoPlacemark>& placemarks, const QString& error)>;

    static inline const QString kPlaceKey = QStringLiteral("locationPlace");
    static inline const QString kCityKey = QStringLiteral("locationCity");

    explicit ConfiguredGeocoder(QObject* parent = nullptr) : QObject(parent) {}

    // Answers on the next turn of the event loop.
    void reverseGeocodeLocation(const GeoLocation& location, Completion completion);
};
