/*
 * Builds a white bar kHeight tall across the given width: a grey strip kStripHeight tall along its
 * top, a 15-pixel title at (7, 12), and a one-pixel line image under the title.
 */
#include "catalogue/HomeSectionBar.h"

#include "kit/ViewLayer.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

HomeSectionBar::HomeSectionBar(const QString& title, int width, QWidget* parent)
    : QWidget(parent), title_(new QLabel(title, this))
{
    setGeometry(0, 0, width, kHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto* strip = new QWidget(this);
    strip->setGeometry(0, 0, width, kStripHeight);
    strip->setStyleSheet(QStringLiteral("background: rgb(239, 239, 244);"));

    title_->setGeometry(7, 12, 140, 23);
    QFont font = title_->font();
    font.setPixelSize(15);
    title_->setFont(font);

    auto* line = new ImageView(this);
    line->setImage(ImageLibrary::named(QStringLiteral("member_line1")));
    // bottom() is 12 + 23 - 1 = 34, so the line sits at y 35, the last row of the 36-high bar.
    line->setGeometry(0, title_->geometry().bottom() + 1, width, 1);
    if (ViewLayer* layer = ViewLayer::of(line))
        layer->setCornerRadius(5);
}
