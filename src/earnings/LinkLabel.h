#pragma once

#include <QLabel>

// An address over several lines: it breaks anywhere, as an address has no words to break at, and
// draws its font smaller, down to kMinimumPixelSize, until the whole address fits its frame.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kMinimumPixelSize = 8;

    explicit LinkLabel(QWidget* parent = nullptr);

    // The font the text is drawn in at the label's current size.
    QFont fittedFont() const;
    // Whether the whole text fits at that font.
    bool fits() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect(const QFont& font) const;
};
