#include "platform/ui/OneLineLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

OneLineLabel::OneLineLabel(QWidget* parent) : QLabel(parent) {}

OneLineLabel::~OneLineLabel() = default;

void OneLineLabel::setAdjustsFontSizeToFitWidth(bool adjusts)
{
    adjustsFontSize_ = adjusts;
    update();
}

qreal OneLineLabel::fittedScale() const
{
    const qreal width = textWidth();
    const qreal room = contentsRect().width();
    if (!adjustsFontSize_ || width <= room)
        return 1.0;
    return std::max(kMinimumScale, room / width);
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

qreal OneLineLabel::textWidth() const
{
    if (!isRich())
        return QFontMetricsF(font()).horizontalAdvance(text());
    QTextDocument& document = richDocument();
    document.setTextWidth(-1);
    return document.idealWidth();
}

QRectF OneLineLabel::textBox() const
{
    const qreal scale = fittedScale();
    const QRectF room(contentsRect());
    return {0, 0, room.width() / scale, room.height() / scale};
}

QString OneLineLabel::shownText() const
{
    if (isRich())
        return text();
    return QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, textBox().width());
}

void OneLineLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // Drawn at full size in a wider box, then scaled down into the label, so alignment holds.
    const qreal scale = fittedScale();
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
    context.clip = QRectF(QPointF(0, 0), QSizeF(box.width(), document.size().height()));
    document.documentLayout()->draw(&painter, context);
}
