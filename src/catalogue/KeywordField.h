#pragma once

#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

// The search screens' keyword field ("keywordTF"): frameless and transparent over the box drawn
// behind it, with a clear button.
namespace KeywordField {

QLineEdit* create(QWidget* box, const QString& placeholder, qreal fontSize, const QRect& frame);

} // namespace KeywordField
