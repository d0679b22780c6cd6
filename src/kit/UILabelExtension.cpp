/*
 * Makes plain-text, word-wrapped labels in one colour. The three shorter labelWithTitle forms
 * supply a system font of the size or a centred alignment and pass on to the full form, which
 * sizes the label to its text. keepBothEnds sets a one-line label to shrink its font down to a
 * floor and elide in the middle.
 */
#include "kit/UILabelExtension.h"

#include "platform/ui/Font.h"
#include "platform/ui/OneLineLabel.h"

#include <QLabel>

namespace UILabel {

namespace {
// Each line of the text as long as it is; only a later, narrower frame wraps it.
QSize fittingSize(const QLabel* label)
{
    // With an unbounded rectangle, the text breaks only at its own newlines: "ab\ncd" gives two
    // lines, each as wide as it reads.
    const QRect unbounded(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return label->fontMetrics().boundingRect(unbounded, int(label->alignment()), label->text()).size();
}
} // namespace

QLabel* labelWithTitle(const QString& title, const QColor& color, qreal fontSize, QWidget* parent)
{
    return labelWithTitle(title, color, Font::systemFontOfSize(fontSize), Qt::AlignCenter, parent);
}

QLabel* labelWithTitle(const QString& title, const QColor& color, qreal fontSize, Qt::Alignment alignment,
                       QWidget* parent)
{
    return labelWithTitle(title, color, Font::systemFontOfSize(fontSize), alignment, parent);
}

QLabel* labelWithTitle(const QString& title, const QColor& color, const QFont& font, QWidget* parent)
{
    return labelWithTitle(title, color, font, Qt::AlignCenter, parent);
}

QLabel* labelWithTitle(const QString& title, const QColor& color, const QFont& font, Qt::Alignment alignment,
                       QWidget* parent)
{
    auto* label = new QLabel(title, parent);
    // Plain text, so any markup in the title is shown as written rather than rendered.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    // The colour goes to WindowText, the role a QLabel paints its text in.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setWordWrap(true);
    // A phone label centres its lines vertically whatever their horizontal alignment.
    label->setAlignment(alignment & Qt::AlignVertical_Mask ? alignment : alignment | Qt::AlignVCenter);
    // Measured only after the font and alignment are set, since both change the size.
    label->resize(fittingSize(label));
    return label;
}

void keepBothEnds(OneLineLabel* label)
{
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumFontSize(OneLineLabel::kSmallestReadableSize);
    // Middle elision keeps the start and the end of the text in view.
    label->setElideMode(Qt::ElideMiddle);
}

} // namespace UILabel
