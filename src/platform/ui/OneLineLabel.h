#pragma once

#include <QLabel>
#include <functional>
#include <memory>
#include <optional>

class QTextDocument;

// A one-line label as the phone draws one: text too wide for it ends in "…", unless the label adjusts
// its font to fit the width, in which case the text is first drawn smaller, down to half its size or
// to the label's minimum font size, whichever is larger, and only then cut. Where the cut falls (the
// end by default) is the label's elide mode. Rich text (an attributed text, parts in their own colour
// and size) shrinks as a whole the same way.
class OneLineLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr qreal kMinimumScale = 0.5;
    // The smallest text the phone's text styles use: below it a text is no longer read at a glance.
    static constexpr qreal kSmallestReadableSize = 11;

    explicit OneLineLabel(QWidget* parent = nullptr);
    ~OneLineLabel() override;

    bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    qreal minimumFontSize() const { return minimumFontSize_; }
    // Points; 0 leaves only the half-size limit.
    void setMinimumFontSize(qreal points);
    Qt::TextElideMode elideMode() const { return elideMode_; }
    void setElideMode(Qt::TextElideMode mode);
    // How much the text is shrunk at the label's current width: 1 when it fits or may not shrink.
    qreal fittedScale() const;
    // The text as drawn at the label's current width: what still does not fit is cut off with "…".
    QString shownText() const;
    // Runs each time a label measures its text, so that tests can see how often that happens.
    static void setMeasureHook(std::function<void()> hook);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // How the text fits the label: its scale and the plain text as shown. Measuring shapes the whole
    // text, so the fit is kept until the text, its format, the font, the width or the fitting changes:
    // lists paint every label of every cell on each frame they move.
    struct Fit
    {
        QString text;
        Qt::TextFormat format;
        QFont font;
        int room;
        bool adjusts;
        qreal minimumFontSize;
        Qt::TextElideMode elideMode;
        qreal scale;
        QString shown;
    };

    const Fit& fit() const;
    // How far the font may shrink: half, or less far when the minimum font size says so.
    qreal minimumScale() const;
    // The room the text is drawn in, before it is scaled down into the label.
    QRectF textBox() const;
    bool isRich() const;
    // The rich text laid out on one line in the label's font, kept until the text or the font changes:
    // lists draw it on every frame they move.
    QTextDocument& richDocument() const;
    qreal textWidth() const;
    void paintRich(QPainter& painter) const;

    bool adjustsFontSize_ = false;
    qreal minimumFontSize_ = 0;
    Qt::TextElideMode elideMode_ = Qt::ElideRight;
    mutable std::unique_ptr<QTextDocument> document_;
    mutable QString documentText_;
    mutable QFont documentFont_;
    mutable std::optional<Fit> fit_;
};
