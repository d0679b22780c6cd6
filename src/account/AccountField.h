#pragma once

#include <QString>

class QLineEdit;
class QRect;
class QWidget;

// The account forms' text field: a rounded-rectangle border on white, the system font at 14 points.
namespace AccountField {

QLineEdit* create(QWidget* parent, const QRect& frame, const QString& placeholder);
// The same for a secret, shown as dots.
QLineEdit* createSecure(QWidget* parent, const QRect& frame, const QString& placeholder);

} // namespace AccountField
