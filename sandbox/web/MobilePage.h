#pragma once

#include <QString>

// A page for a phone's browser: UTF-8, the device's viewport, a plain mobile style (system fonts,
// cards on a light grey ground, full-width buttons) that each area's own style adds to.
namespace MobilePage {

QString render(const QString& title, const QString& style, const QString& body, const QString& script = {});
// The text for HTML, quotes included.
QString escaped(const QString& text);
// "¥59.90" from 5990.
QString yuan(int cents);

} // namespace MobilePage
