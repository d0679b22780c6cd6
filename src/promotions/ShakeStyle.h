#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// The look the shake screens share.
namespace ShakeStyle {

inline const QColor kAccent(244, 62, 121);
inline const QColor kGrey(0x99, 0x99, 0x99);
inline const QColor kDark(0x33, 0x33, 0x33);
inline const QColor kDim(0, 0, 0, 128);

// Names the label, sets its size and colour, and shows the service's texts as written, never as markup.
void style(QLabel* label, const QString& name, qreal size, const QColor& color);
void setBackground(QWidget* view, const QColor& color);

} // namespace ShakeStyle
