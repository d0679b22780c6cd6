#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

// A one-line text whose figure stands out: the first occurrence of the figure is drawn in its own
// colour and font, the rest in the label's. The whole text shrinks to fit the width, down to half.
class FigureLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr qreal kMinimumScale = 0.5;

    explicit FigureLabel(QWidget* parent = nullptr);

    QString figure() const { return figure_; }
    void setText(const QString& text, const QString& figure);
    void setFigureStyle(const QColor& color, const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Run
    {
        QString text;
        QFont font;
        QColor color;
    };

    QList<Run> runs() const;

    QString figure_;
    QColor figureColor_;
    QFont figureFont_;
};
