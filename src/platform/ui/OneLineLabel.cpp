/*
 * Draws one line of plain or rich text. When font adjustment is on and the text is wider than the
 * contents rect, the text is shrunk by a scale factor, and plain text is then elided to the width
 * that scale allows. fit() works out the scale and the shown text once and caches them against
 * every input they depend on. richDocument() caches the laid-out rich text against the text and
 * font. paintEvent scales the painter rather than the font and draws into textBox(), whose size is
 * the contents rect divided by the scale.
 */
#include "platform/ui/OneLineLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

namespace {
std::function<void()>& measureHook()
{
    // One hook shared by every label. It is empty unless a test sets it, so measuring calls
    // nothing.
    static std::function<void()> hook;
    return hook;
}
} // namespace

OneLineLabel::OneLineLabel(QWidget* parent) : QLabel(parent) {}

OneLineLabel::~OneLineLabel() = default;

void OneLineLabel::setAdjustsFontSizeToFitWidth(bool adjusts)
{
    adjustsFontSize_ = adjusts;
    update();
}

void OneLineLabel::setMinimumFontSize(qreal points)
{
    minimumFontSize_ = points;
    update();
}

void OneLineLabel::setElideMode(Qt::TextElideMode mode)
{
    elideMode_ = mode;
    update();
}

qreal OneLineLabel::minimumScale() const
{
    // Uses the point size, or the pixel size when the font is set in pixels, since pointSizeF() is
    // then -1. Example: 17 pt with a 12 pt minimum gives 12/17 ≈ 0.71. A 20 pt font with no
    // minimum gives 0, which is clamped up to 0.5.
    const qreal size = font().pointSizeF() > 0 ? font().pointSizeF() : font().pixelSize();
    if (size <= 0)
        return kMinimumScale;
    return std::clamp(minimumFontSize_ / size, kMinimumScale, 1.0);
}

qreal OneLineLabel::fittedScale() const
{
    return fit().scale;
}

const OneLineLabel::Fit& OneLineLabel::fit() const
{
    const int room = contentsRect().width();
    // The cached fit is reused only when every input matches, so any setter or a width change
    // forces a new measurement on the next call.
    if (fit_ && fit_->text == text() && fit_->format == textFormat() && fit_->font == font() &&
        fit_->room == room && fit_->adjusts == adjustsFontSize_ &&
        fit_->minimumFontSize == minimumFontSize_ && fit_->elideMode == elideMode_)
        return *fit_;
    const qreal width = textWidth();
    // Example: text 200 wide in a room of 150 with adjusting on gives 0.75. In a room of 80 it
    // would be 0.4, which is held at minimumScale(), and the rest is elided.
    const qreal scale = !adjustsFontSize_ || width <= room ? 1.0 : std::max(minimumScale(), room / width);
    const QString shown =
        isRich() ? text() : QFontMetricsF(font()).elidedText(text(), elideMode_, room / scale);
    fit_ =
        Fit{text(), textFormat(), font(), room, adjustsFontSize_, minimumFontSize_, elideMode_, scale, shown};
    return *fit_;
}

bool OneLineLabel::isRich() const
{
    return textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
}

QTextDocument& OneLineLabel::richDocument() const
{
    if (document_ && documentText_ == text() && documentFont_ == font())
        return *document_;
    document_ = std::make_unique<QTextDocument>();
    document_->setDocumentMargin(0);
    document_->setDefaultFont(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::NoWrap);
    document_->setDefaultTextOption(option);
    document_->setHtml(text());
    documentText_ = text();
    documentFont_ = font();
    return *document_;
}

void OneLineLabel::setMeasureHook(std::function<void()> hook)
{
    measureHook() = std::move(hook);
}

qreal OneLineLabel::textWidth() const
{
    if (measureHook())
        measureHook()();
    if (!isRich())
        return QFontMetricsF(font()).horizontalAdvance(text());
    QTextDocument& document = richDocument();
    // -1 lifts the width limit so that idealWidth() gives the one-line width. paintRich() later
    // sets a real width on the same cached document.
    document.setTextWidth(-1);
    return document.idealWidth();
}

QRectF OneLineLabel::textBox() const
{
    const qreal scale = fittedScale();
    const QRectF room(contentsRect());
    // Dividing by the scale widens the box, so that once the painter scales down, the box covers
    // the contents rect exactly.
    return {0, 0, room.width() / scale, room.height() / scale};
}

QString OneLineLabel::shownText() const
{
    return fit().shown;
}

void OneLineLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // Drawn at full size in a wider box, then scaled down into the label, so alignment holds.
    const qreal scale = fit().scale;
    painter.translate(contentsRect().topLeft());
    painter.scale(scale, scale);
    if (isRich())
        paintRich(painter);
    else
        painter.drawText(textBox(), int(alignment() | Qt::TextSingleLine), shownText());
}

// Centred on the box's height, as the plain text is.
void OneLineLabel::paintRich(QPainter& painter) const
{
    const QRectF box = textBox();
    QTextDocument& document = richDocument();
    document.setTextWidth(box.width());
    painter.translate(0, (box.height() - document.size().height()) / 2);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    // The clip is the box width, so rich text still too wide after scaling is cut off rather than
    // elided.
    context.clip = QRectF(QPointF(0, 0), QSizeF(box.width(), document.size().height()));
    document.documentLayout()->draw(&painter, context);
}
