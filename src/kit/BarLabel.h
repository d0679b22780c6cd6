#pragma once

#include <QLabel>
#include <optional>

// A one-line label laid over a thin bar. A plain label centres the line, whose ascent and descent
// reach far beyond the glyphs, and a bar thinner than the line cuts the glyphs at top and bottom.
// This one centres the glyphs themselves and draws them in the label's font, or in the largest size
// below it at which they fit inside the bar's border, so the text always shows whole.
class BarLabel : public QLabel
{
    Q_OBJECT

public:
    // The bars draw a border this wide; the glyphs stay inside it.
    static constexpr int kBorder = 1;
    // Glyphs at least this tall also keep a point of the bar's own colour clear around them: a
    // stroke that ends on the border looks cut. A thinner bar gives that point to the glyphs.
    static constexpr int kClearGlyphHeight = 8;

    explicit BarLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Measuring shapes the text; the fit holds until the text, the font or the size changes, as rows
    // of a list paint on every frame they move.
    struct Fit
    {
        QString text;
        QFont font;
        QSize size;
        QFont fitted;
        QPointF origin;
    };

    const Fit& fit() const;
    // How far the glyphs keep from the top and the bottom.
    int inset() const;

    mutable std::optional<Fit> fit_;
};
