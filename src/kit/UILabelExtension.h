#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class OneLineLabel;
class QLabel;
class QWidget;

// Labels in one call: the text in its colour and font (the system font of a size, or a font given),
// as many lines as the text has, centred unless told otherwise, sized to fit the text.
namespace UILabel {

QLabel* labelWithTitle(const QString& title, const QColor& color, qreal fontSize, QWidget* parent);
QLabel* labelWithTitle(const QString& title, const QColor& color, qreal fontSize, Qt::Alignment alignment,
                       QWidget* parent);
QLabel* labelWithTitle(const QString& title, const QColor& color, const QFont& font, QWidget* parent);
QLabel* labelWithTitle(const QString& title, const QColor& color, const QFont& font, Qt::Alignment alignment,
                       QWidget* parent);

// For a long text read by its ends, an account or a result with its amount last: it shrinks to the
// smallest readable size, then loses its middle.
void keepBothEnds(OneLineLabel* label);

} // namespace UILabel
