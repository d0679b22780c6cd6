#pragma once

#include <QHashFunctions>
#include <QSize>
#include <Qt>

// The size a picture is shown at, in device pixels, and how it fills that size; the ratio of device
// pixels to points goes with the picture, so that it draws 1:1. An empty fit keeps the picture's own size.
struct ImageFit
{
    QSize pixels;
    Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio;
    qreal devicePixelRatio = 1.0;

    bool isEmpty() const { return pixels.isEmpty(); }
    friend bool operator==(const ImageFit&, const ImageFit&) = default;
};

inline size_t qHash(const ImageFit& fit, size_t seed = 0)
{
    return qHashMulti(seed, fit.pixels.width(), fit.pixels.height(), int(fit.mode), fit.devicePixelRatio);
}
